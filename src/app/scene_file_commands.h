#pragma once

#include <QString>

#include <string>

class QWidget;

namespace clipora {

class CChildView;

// File > Open Scene…, Save Scene As… and Export Picture…: each asks for a file, does
// the work, and shows a refusal in a dialog that names the problem; a refused file
// leaves the scene on screen as it was. The dialog-free parts return the reason ("" when
// done), for the command line and the tests.
class SceneFileCommands {
public:
    SceneFileCommands(QWidget& window, CChildView& view) : m_window(window), m_view(view) {}

    void OnOpenScene();
    void OnSaveSceneAs();
    void OnExportPicture();

    std::string Open(const QString& path);
    void OpenOrComplain(const QString& path);
    std::string SaveAs(const QString& path);
    std::string Export(const QString& path);

private:
    void Complain(const QString& title, const QString& path, const std::string& problem);

    QWidget& m_window;
    CChildView& m_view;
    QString m_folder;  // where the last file was opened or written
};

}  // namespace clipora
