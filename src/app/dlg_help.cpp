#include "app/dlg_help.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <utility>

#include "app/app_icons.h"
#include "app/command_table.h"
#include "app/dialog_units.h"
#include "app/help_lines.h"

namespace clipora {

namespace {

constexpr int CONTROL_COLUMN_WIDTH = 120;
constexpr int ACTION_COLUMN_SHORTFALL = 125;  // the action column is the list's width less this
constexpr int OK_GAP_BELOW_LIST = 3;
constexpr int DIALOG_MARGIN_BELOW_OK = 10;
constexpr int TEMPLATE_X = 0;  // the template's place, in dialog units from the owner's client area
constexpr int TEMPLATE_Y = 40;

}  // namespace

CDlgHelp::CDlgHelp(QWidget* owner, std::function<void(CommandId)> runRow)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_btnOK(new QPushButton(QStringLiteral("\u041E\u041A"), this)),
      m_list(new QTableWidget(this)),
      m_btnCancel(new QPushButton(QStringLiteral("\u041E\u0442\u043C\u0435\u043D\u0430"), this)),
      m_owner(owner),
      m_runRow(std::move(runRow))
{
    setWindowTitle(QStringLiteral("Help Dialog"));
    // A hidden dialog must not keep the application alive once the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    OnInitDialog();
}

void CDlgHelp::OnInitDialog()
{
    const DialogUnits units(font());
    resize(units.Size(225, 179));
    setWindowIcon(AppIcon());

    m_btnOK->setObjectName(QStringLiteral("okButton"));
    m_btnOK->setGeometry(units.Rect(80, 156, 50, 14));
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &CDlgHelp::OnRunItem);

    m_btnCancel->setObjectName(QStringLiteral("cancelButton"));
    m_btnCancel->setGeometry(units.Rect(133, 156, 50, 14));
    m_btnCancel->setAutoDefault(false);
    m_btnCancel->hide();
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* caption = new QLabel(QStringLiteral("Weiler-Atherton algorithm Demo Help"), this);
    caption->setGeometry(units.Rect(49, 9, 165, 14));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* icon = new QLabel(this);
    icon->setGeometry(QRect(units.X(17), units.Y(9), 32, 32));
    icon->setPixmap(AppIcon().pixmap(QSize(32, 32), devicePixelRatio()));

    m_list->setObjectName(QStringLiteral("helpList"));
    m_list->setGeometry(units.Rect(14, 33, 203, 120));
    m_list->setColumnCount(2);
    m_list->setHorizontalHeaderLabels({QStringLiteral("Control"), QStringLiteral("Action performed")});
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->horizontalHeader()->setStretchLastSection(false);
    m_list->verticalHeader()->hide();
    // A report list's compact rows, not the table's roomier default.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    const int width = m_list->width();
    m_list->setColumnWidth(0, CONTROL_COLUMN_WIDTH);
    m_list->setColumnWidth(1, width - ACTION_COLUMN_SHORTFALL);

    for (const Command* command : HelpListCommands()) {
        const HelpRow row = SplitHelpLine(command->helpLine);
        const int i = m_list->rowCount();
        m_list->insertRow(i);
        auto* key = new QTableWidgetItem(QString::fromStdString(row.key));
        key->setData(Qt::UserRole, static_cast<int>(command->id));
        m_list->setItem(i, 0, key);
        m_list->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(row.action)));
    }

    // Selection, not the current cell: the view makes a row current merely on gaining
    // focus, and that is no change of the user's.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                const QItemSelection& changed = selected.isEmpty() ? deselected : selected;
                if (!changed.isEmpty()) {
                    OnItemChanged(changed.indexes().front().row());
                }
            });
    // Double-clicks anywhere in the rows' area count, also below the last row.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    // The keyboard stays with the list, also when OK is clicked; Tab still reaches OK.
    m_btnOK->setFocusPolicy(Qt::TabFocus);
    m_list->setFocus();

    LayoutControls();
}

void CDlgHelp::OnItemChanged(int row)
{
    m_nCurrentItem = row;
    m_btnOK->setEnabled(row >= 0);
}

void CDlgHelp::OnItemDblClk() { OnRunItem(); }

void CDlgHelp::OnRunItem()
{
    if (m_nCurrentItem < 0 || m_nCurrentItem >= m_list->rowCount()) {
        return;
    }
    if (m_runRow) {
        m_runRow(static_cast<CommandId>(m_list->item(m_nCurrentItem, 0)->data(Qt::UserRole).toInt()));
    }
}

void CDlgHelp::LayoutControls()
{
    const QRect listRect = m_list->geometry();
    const int h = m_list->rowHeight(0);
    const int n = m_list->rowCount();
    m_list->setGeometry(listRect.left(), listRect.top(), listRect.width(), h * (n + 2));

    const QRect button = m_btnOK->geometry();
    m_btnOK->move(button.left(), m_list->geometry().bottom() + 1 + OK_GAP_BELOW_LIST);

    setFixedSize(width(), m_btnOK->geometry().bottom() + 1 + DIALOG_MARGIN_BELOW_OK);
}

bool CDlgHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        OnItemDblClk();
        return true;
    }
    // The list makes its first row current on gaining the focus without selecting it,
    // so Down alone would pass over it to "Alt + F4"; with nothing selected, Down
    // selects the first row.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && !m_list->selectionModel()->hasSelection()) {
        m_list->selectRow(0);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Placed by its template the first time, near the top left of the main window's client
// area and clear of the scene at its centre; after that where the user left it.
void CDlgHelp::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        if (m_owner != nullptr) {
            const DialogUnits units(font());
            move(m_owner->geometry().topLeft() + QPoint(units.X(TEMPLATE_X), units.Y(TEMPLATE_Y)));
        }
    } else {
        move(m_lastPosition);
    }
    QDialog::showEvent(event);
}

void CDlgHelp::hideEvent(QHideEvent* event)
{
    m_lastPosition = pos();
    QDialog::hideEvent(event);
}

// Closing the dialog the user works in (Esc, the close box) hands the keyboard back to
// the main window; without a window manager nobody else would.
void CDlgHelp::reject()
{
    const bool wasActive = isActiveWindow();
    QDialog::reject();
    if (wasActive && m_owner != nullptr) {
        QTimer::singleShot(0, m_owner, [owner = m_owner] {
            const QWidget* active = QApplication::activeWindow();
            if (owner != nullptr && owner->isVisible() && (active == nullptr || !active->isVisible())) {
                owner->activateWindow();
            }
        });
    }
}

}  // namespace clipora
