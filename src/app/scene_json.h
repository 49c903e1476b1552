#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "scene/scene_description.h"

class QSaveFile;

namespace clipora {

// A scene file's text: an object with "version" and "polygons", each polygon an object
// with "ring" ([[x, y], ...] in its own frame), "position" ([x, y]), "angle" and "spin".
QByteArray SceneToJson(const SceneDescription& scene);

// A scene read from a file's text, or the one-line reason it is refused.
struct SceneReading {
    std::optional<SceneDescription> scene;
    std::string problem;
};
SceneReading SceneFromJson(const QByteArray& text);
SceneReading ReadSceneFile(const QString& path);

// Writes the bytes to a temporary file beside `path` and renames it over `path` only
// once they are all written, so the file is the old one or the new one, never part of
// either. `write` puts the bytes into the temporary file (tests make it fail); the
// reason for a failure goes to `error`.
using SceneWriter = std::function<bool(QSaveFile& file, const QByteArray& bytes)>;
bool SaveAtomically(const QString& path, const QByteArray& bytes, std::string& error,
                    const SceneWriter& write = {});

}  // namespace clipora
