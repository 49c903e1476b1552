#pragma once

#include <QString>

#include <functional>
#include <string>
#include <utility>

class QWidget;

namespace clipora {

class CChildView;

// File > Open Scene…, Save Scene, Save Scene As… and Export Picture…: each asks for a
// file where it needs one, does the work, tells the user in the status bar when it is
// done, and shows a refusal in a dialog that names the problem; a refused file leaves
// the scene on screen as it was. The dialog-free parts return the reason ("" when done),
// for the command line and the tests.
class SceneFileCommands {
public:
    // `tell` shows a line in the status bar.
    SceneFileCommands(QWidget& window, CChildView& view, std::function<void(const QString&)> tell)
        : m_window(window), m_view(view), m_tell(std::move(tell))
    {
    }

    void OnOpenScene();
    // Save Scene writes to the scene's own file, and asks for one as Save Scene As does
    // when it has none. Both return whether the scene was written.
    bool OnSaveScene();
    bool OnSaveSceneAs();
    void OnExportPicture();

    // Whether the window may close: with unsaved edits the user is asked to save them,
    // discard them or stay.
    bool AgreeToClose();

    std::string Open(const QString& path);
    void OpenOrComplain(const QString& path);
    std::string SaveAs(const QString& path);
    std::string Export(const QString& path);

private:
    bool SaveOrComplain(const QString& title, const QString& path);
    void Complain(const QString& title, const QString& path, const std::string& problem);

    QWidget& m_window;
    CChildView& m_view;
    std::function<void(const QString&)> m_tell;
    QString m_folder;  // where the last file was opened or written
};

}  // namespace clipora
