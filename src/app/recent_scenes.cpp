/*
 * Keeps a most-recent-first list of absolute scene paths in the user's settings, reordered through
 * WithRecent on each note and read afresh whenever the menu is filled.
 */
#include "app/recent_scenes.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "app/user_settings.h"

namespace clipora {

namespace {

const QString RECENT_KEY = QStringLiteral("recentScenes");

}  // namespace

QStringList WithRecent(QStringList list, const QString& path, qsizetype most)
{
    // Removing before prepending moves a known path to the front: [a, b, c] with b and a limit of
    // 3 gives [b, a, c].
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > most)
        list.removeLast();
    return list;
}

QStringList RecentScenes() { return UserSettings().value(RECENT_KEY).toStringList(); }

void NoteRecentScene(const QString& path)
{
    QSettings settings = UserSettings();
    settings.setValue(RECENT_KEY, WithRecent(settings.value(RECENT_KEY).toStringList(),
                                             QFileInfo(path).absoluteFilePath(), MOST_RECENT_SCENES));
}

void FillRecentScenesMenu(QMenu& menu, const std::function<void(const QString&)>& open)
{
    menu.clear();
    const QStringList scenes = RecentScenes();
    for (qsizetype i = 0; i < scenes.size(); ++i) {
        const QString path = scenes[i];
        QString shown = QDir::toNativeSeparators(path);
        // A single & in menu text marks a mnemonic, so those in a path are doubled to show
        // literally.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        QObject::connect(item, &QAction::triggered, &menu, [open, path] { open(path); });
    }
}

}  // namespace clipora
