#include "app/read_regular_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace clipora {

namespace {

// "it is ..." of what is not a regular file.
const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder, not a regular file";
    if (S_ISFIFO(mode))
        return "a named pipe, not a regular file";
    if (S_ISCHR(mode))
        return "a character device, not a regular file";
    if (S_ISBLK(mode))
        return "a block device, not a regular file";
    if (S_ISSOCK(mode))
        return "a socket, not a regular file";
    return "not a regular file";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

FileBytes ReadRegularFile(const QString& path, qint64 largest)
{
    auto refused = [](const std::string& reason) { return FileBytes{std::nullopt, reason}; };
    // Without O_NONBLOCK, opening a named pipe would wait until something opened it for writing.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0)
        return refused(std::strerror(errno));
    // The type of what was opened, not of what the name meant a moment before.
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return refused(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return refused(std::string("it is ") + KindOf(status.st_mode));
    const std::string tooLarge = "it is larger than " + std::to_string(largest / (1024 * 1024)) + " MB";
    if (status.st_size > largest)
        return refused(tooLarge);
    // A file may grow after the check, or tell a size it does not have: reading stops
    // one byte past the limit either way.
    const qsizetype most = static_cast<qsizetype>(largest) + 1;
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(status.st_size) + 1);
    qsizetype filled = 0;
    while (filled < most) {
        if (filled == bytes.size())
            bytes.resize(std::min(most, 2 * bytes.size()));
        const ssize_t got =
            ::read(file.Get(), bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refused(std::strerror(errno));
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > largest)
        return refused(tooLarge);
    bytes.truncate(filled);
    return {std::move(bytes), {}};
}

}  // namespace clipora
