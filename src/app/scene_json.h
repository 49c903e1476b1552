#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

#include "scene/scene_description.h"

namespace clipora {

// A scene file's text: an object with "version" and "polygons", each polygon an object
// with "ring" ([[x, y], ...] in its own frame), "position" ([x, y]), "angle" and "spin".
// Version 2 adds "operation" ("intersection", "union", "red-minus-blue", "blue-minus-red"
// or "xor") and each polygon's "rings": its further rings, each {"role": "hole" or "part",
// "ring": [[x, y], ...]} in the same frame. The scene's own version decides which is written.
QByteArray SceneToJson(const SceneDescription& scene);

// A scene read from a file's text, or the one-line reason it is refused.
struct SceneReading {
    std::optional<SceneDescription> scene;
    std::string problem;
};
SceneReading SceneFromJson(const QByteArray& text);
SceneReading ReadSceneFile(const QString& path);

}  // namespace clipora
