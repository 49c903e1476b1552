#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>

class QSaveFile;

namespace clipora {

// Writes the bytes to a temporary file beside `path` and renames it over `path` only
// once they are all written, so the file is the old one or the new one, never part of
// either. `write` puts the bytes into the temporary file (tests make it fail); the
// reason for a failure goes to `error`.
using SceneWriter = std::function<bool(QSaveFile& file, const QByteArray& bytes)>;
bool SaveAtomically(const QString& path, const QByteArray& bytes, std::string& error,
                    const SceneWriter& write = {});

}  // namespace clipora
