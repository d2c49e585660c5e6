#include "FileBytes.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileRead failure(ReadOutcome outcome, int error = 0) {
    FileRead read;
    read.outcome = outcome;
    read.error = error;
    return read;
}

// Reads at most `most` + 1 bytes, so that a file over the bound shows by what is there.
FileRead readOpened(int fd, qint64 most) {
    FileRead read;
    read.bytes.resize(most + 1);
    qint64 got = 0;
    while (got <= most) {
        const ssize_t n = ::read(fd, read.bytes.data() + got, static_cast<size_t>(most + 1 - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(ReadOutcome::Failed, errno);
        if (n == 0) break;
        got += n;
    }
    if (got > most) return failure(ReadOutcome::TooLarge);
    read.bytes.truncate(got);
    read.outcome = ReadOutcome::Read;
    return read;
}

} // namespace

FileRead readFileBounded(const QString& path, qint64 most) {
    if (path.isEmpty()) return failure(ReadOutcome::Missing, ENOENT);
    // Non-blocking, so that a pipe put in the file's place cannot hang the program.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(errno == ENOENT || errno == ENOTDIR ? ReadOutcome::Missing
                                                           : ReadOutcome::Failed,
                       errno);
    struct stat info = {};
    FileRead read;
    if (::fstat(fd, &info) != 0)
        read = failure(ReadOutcome::Failed, errno);
    else if (!S_ISREG(info.st_mode))
        read = failure(ReadOutcome::NotRegular, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    else if (info.st_size > most)
        read = failure(ReadOutcome::TooLarge, EFBIG);
    else
        read = readOpened(fd, most);
    ::close(fd);
    return read;
}

std::optional<QByteArray> readFileBytes(const QString& path, qint64 most) {
    FileRead read = readFileBounded(path, most);
    if (!read.ok()) return std::nullopt;
    return std::move(read.bytes);
}

int writeFileSafely(const QString& path, const QByteArray& bytes, FileOwner owner) {
    const QFileInfo target(path);
    if (target.isDir()) return EISDIR;
    const bool existed = target.exists();
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return errno ? errno : EACCES;
    if (!existed && owner == FileOwner::Program)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size()) {
        const int error = errno ? errno : EIO;
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit()) return errno ? errno : EIO;
    return 0;
}
