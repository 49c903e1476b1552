#pragma once

#include <QApplication>

#include <cstdint>
#include <memory>
#include <optional>

#include "control/scene_operation.h"

namespace clipora {

class CMainFrame;

// The application object: makes the main window, shows it and runs the About box.
class CCliporaApp : public QApplication {
    Q_OBJECT

public:
    CCliporaApp(int& argc, char** argv);
    ~CCliporaApp() override;

    // Creates and shows the main window; the scene generator is seeded with `seed`
    // when one is given, from the time otherwise. A scene file, when named, is opened
    // then (a file refused is reported in a dialog over an empty window). The clips are
    // of `operation` until the user chooses another.
    void InitInstance(std::optional<std::uint32_t> seed, const QString& sceneFile = QString(),
                      std::optional<SceneOperation> operation = std::nullopt);
    // Destroys the main window, and with it the view and the scene.
    void ExitInstance();

    void OnAbout();

    CMainFrame* MainFrame() const { return m_frame.get(); }

private:
    std::unique_ptr<CMainFrame> m_frame;
};

}  // namespace clipora
