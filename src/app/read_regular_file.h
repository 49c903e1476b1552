#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace clipora {

// The whole of a regular file no larger than `largest` bytes, or the reason it is not
// read ("it is a named pipe, not a regular file"); the reason leaves the file to whoever
// reports it, so that a message names it once. A named pipe or a device is told by its type
// before a byte is read, and opening one never waits for a writer.
struct FileBytes {
    std::optional<QByteArray> bytes;
    std::string problem;
};
FileBytes ReadRegularFile(const QString& path, qint64 largest);

}  // namespace clipora
