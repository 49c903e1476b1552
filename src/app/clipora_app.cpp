#include "app/clipora_app.h"

#include "app/about_dlg.h"
#include "app/app_icons.h"
#include "app/app_version.h"
#include "app/main_frame.h"
#include "view/child_view.h"

namespace clipora {

CCliporaApp::CCliporaApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(APP_NAME));
    setApplicationVersion(QString::fromLatin1(APP_VERSION));
    // Matches the installed clipora.desktop, so desktops pair the window with its entry.
    setDesktopFileName(QStringLiteral("clipora"));
    setWindowIcon(AppIcon());
}

CCliporaApp::~CCliporaApp() { ExitInstance(); }

void CCliporaApp::InitInstance(std::optional<std::uint32_t> seed, const QString& sceneFile,
                               std::optional<SceneOperation> operation)
{
    m_frame = std::make_unique<CMainFrame>(seed);
    connect(m_frame.get(), &CMainFrame::aboutRequested, this, &CCliporaApp::OnAbout);
    m_frame->ShowMaximizedOnScreen();
    if (!sceneFile.isEmpty())
        m_frame->Files().OpenOrComplain(sceneFile);
    // After the file, whose own operation the one asked for on the command line overrides.
    if (operation)
        m_frame->View()->OnChooseOperation(*operation);
}

void CCliporaApp::ExitInstance() { m_frame.reset(); }

void CCliporaApp::OnAbout()
{
    CAboutDlg about(m_frame.get());
    about.exec();
}

}  // namespace clipora
