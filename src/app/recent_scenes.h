#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace clipora {

// How many scene files File > Recent Scenes lists.
inline constexpr qsizetype MOST_RECENT_SCENES = 6;

// `list` with `path` put first and no other copy of it, at most `most` long.
QStringList WithRecent(QStringList list, const QString& path, qsizetype most);

// The scene files opened or saved last, the newest first, as the user's settings keep them.
QStringList RecentScenes();
void NoteRecentScene(const QString& path);

// Fills `menu` anew with one item per recent scene, numbered; choosing one calls `open`
// with its path.
void FillRecentScenesMenu(QMenu& menu, const std::function<void(const QString&)>& open);

}  // namespace clipora
