#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

#include "app/command_ids.h"

class QPushButton;
class QTableWidget;

namespace clipora {

// The modeless key list that doubles as a command palette: OK, Enter or a
// double-click runs the command of the row that changed last. Closing only hides it.
class CDlgHelp : public QDialog {
    Q_OBJECT

public:
    // `owner` is the window the dialog stays above and is placed in; the view owns the
    // dialog all the same. `runRow` runs a row's command by its id.
    CDlgHelp(QWidget* owner, std::function<void(CommandId)> runRow);

    int CurrentItem() const { return m_nCurrentItem; }
    QPushButton* OkButton() const { return m_btnOK; }
    QPushButton* CancelButton() const { return m_btnCancel; }
    QTableWidget* List() const { return m_list; }

    void OnRunItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnInitDialog();
    void OnItemChanged(int row);
    void OnItemDblClk();
    void LayoutControls();

    int m_nCurrentItem = -1;
    QPushButton* m_btnOK;
    QTableWidget* m_list;
    QPushButton* m_btnCancel;
    QPointer<QWidget> m_owner;
    bool m_placed = false;
    QPoint m_lastPosition;
    std::function<void(CommandId)> m_runRow;
};

}  // namespace clipora
