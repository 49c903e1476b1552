#pragma once

#include <QDialog>

namespace clipora {

// "About Clipora": the icon, the program and its version, and two links.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace clipora
