#include "FileBytes.h"
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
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

// Reads to the end but never more than `most` + 1 bytes, so that a file that grew past the
// bound shows by what is there; the buffer starts at the size the file had.
FileRead readOpened(int fd, qint64 expected, qint64 most) {
    FileRead read;
    read.bytes.resize(std::min(expected, most) + 1);
    qint64 got = 0;
    for (;;) {
        if (got == read.bytes.size()) {
            if (got > most) return failure(ReadOutcome::TooLarge, EFBIG);
            read.bytes.resize(std::min(got * 2, most + 1));
        }
        const ssize_t n =
            ::read(fd, read.bytes.data() + got, static_cast<size_t>(read.bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(ReadOutcome::Failed, errno);
        if (n == 0) break;
        got += n;
    }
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
        read = readOpened(fd, info.st_size, most);
    ::close(fd);
    return read;
}

QString unreadableFileText(const QString& path, const FileRead& read, const QString& contents) {
    switch (read.outcome) {
    case ReadOutcome::NotRegular:
        return "Soubor " + path + " není obyčejný soubor, " + contents + " z něj nelze načíst.";
    case ReadOutcome::TooLarge:
        return "Soubor " + path + " je příliš velký, " + contents + " z něj nelze načíst.";
    default:
        return "Soubor " + path + " nelze přečíst! (" + systemErrorText(read.error) + ")";
    }
}

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}
