#pragma once

#include <QApplication>

#include <cstdint>
#include <memory>
#include <optional>

namespace clipora {

class CMainFrame;

// The application object: makes the main window, shows it and runs the About box.
class CCliporaApp : public QApplication {
    Q_OBJECT

public:
    CCliporaApp(int& argc, char** argv);
    ~CCliporaApp() override;

    // Creates and shows the main window; the scene generator is seeded with `seed`
    // when one is given, from the time otherwise.
    void InitInstance(std::optional<std::uint32_t> seed);
    // Destroys the main window, and with it the view and the scene.
    void ExitInstance();

    void OnAbout();

    CMainFrame* MainFrame() const { return m_frame.get(); }

private:
    std::unique_ptr<CMainFrame> m_frame;
};

}  // namespace clipora
