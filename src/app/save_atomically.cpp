/*
 * Writes bytes through a QSaveFile, whose commit is the step that replaces the target, and turns a
 * failure at opening, writing or committing into a message in `error`.
 */
#include "app/save_atomically.h"

#include <QSaveFile>

namespace clipora {

bool SaveAtomically(const QString& path, const QByteArray& bytes, std::string& error,
                    const SceneWriter& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = "cannot write " + path.toStdString() + ": " + file.errorString().toStdString();
        return false;
    }
    const bool written = write ? write(file, bytes) : file.write(bytes) == bytes.size();
    if (!written) {
        // Taken before cancelWriting, which puts its own error text in place of the cause.
        const QString reason = file.errorString();
        file.cancelWriting();
        // A writer passed in can fail without setting a file error, which leaves no useful text to
        // show.
        error =
            "cannot write " + path.toStdString() + ": " +
            (reason.isEmpty() || reason == QLatin1String("Unknown error") ? std::string("the write failed")
                                                                          : reason.toStdString());
        return false;
    }
    if (!file.commit()) {
        error = "cannot write " + path.toStdString() + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace clipora
