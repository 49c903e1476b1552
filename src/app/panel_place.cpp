/*
 * Keeps a dock panel's side, floating state and size in the settings and applies them again.
 * KeptPanelArea only reports the side; RestorePanelPlace floats the panel or sets its width, but
 * does not choose its side. The keys are built from the object name, so it must be set, distinct
 * and the same in each run.
 */
#include "app/panel_place.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QScreen>

#include "app/user_settings.h"

namespace clipora {

namespace {

QString Key(const QDockWidget& panel, const char* what)
{
    return panel.objectName() + QLatin1Char('/') + QLatin1String(what);
}

}  // namespace

Qt::DockWidgetArea KeptPanelArea(const QDockWidget& panel)
{
    const QString side = UserSettings().value(Key(panel, "area")).toString();
    return side == QLatin1String("left") ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
}

void RestorePanelPlace(QMainWindow& window, QDockWidget& panel)
{
    const QSettings settings = UserSettings();
    const QSize size = settings.value(Key(panel, "size")).toSize();
    if (settings.value(Key(panel, "floating")).toBool()) {
        panel.setFloating(true);
        QRect place(settings.value(Key(panel, "position")).toPoint(), size.isValid() ? size : panel.size());
        // A place on a screen no longer there would leave the panel where nobody sees it.
        if (const QScreen* screen = window.screen(); screen != nullptr) {
            const QRect workArea = screen->availableGeometry();
            // Shrinking comes first, as a place larger than the work area could never lie inside
            // it: 2000 wide on a 1920 area becomes 1920, then is centred if it still sticks out.
            place.setSize(place.size().boundedTo(workArea.size()));
            if (!workArea.contains(place))
                place.moveCenter(workArea.center());
        }
        panel.setGeometry(place);
        return;
    }
    if (size.isValid())
        window.resizeDocks({&panel}, {size.width()}, Qt::Horizontal);
}

void KeepPanelPlace(QMainWindow& window, QDockWidget& panel)
{
    QSettings settings = UserSettings();
    const bool left = window.dockWidgetArea(&panel) == Qt::LeftDockWidgetArea;
    settings.setValue(Key(panel, "area"), left ? QStringLiteral("left") : QStringLiteral("right"));
    settings.setValue(Key(panel, "floating"), panel.isFloating());
    settings.setValue(Key(panel, "size"), panel.size());
    // Written only while floating, so docking the panel leaves its last floating position in the
    // settings.
    if (panel.isFloating())
        settings.setValue(Key(panel, "position"), panel.pos());
}

}  // namespace clipora
