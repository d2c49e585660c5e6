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

// Non-blocking, so that a pipe put in the file's place cannot hang the program.
RegularFile::RegularFile(const QString& path) {
    if (path.isEmpty()) {
        outcome = ReadOutcome::Missing;
        error = ENOENT;
        return;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        outcome = error == ENOENT || error == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Failed;
        return;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
        outcome = ReadOutcome::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        outcome = ReadOutcome::NotRegular;
    } else {
        size = info.st_size;
        fd_ = fd;
        return;
    }
    ::close(fd);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

qint64 RegularFile::readAt(qint64 offset, char* into, qint64 count) const {
    qint64 got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd_, into + got, static_cast<size_t>(count - got),
                                  static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += n;
    }
    return got;
}

FileRead readFileBounded(const QString& path, qint64 most) {
    const RegularFile file(path);
    if (!file.isOpen()) return failure(file.outcome, file.error);
    if (file.size > most) return failure(ReadOutcome::TooLarge, EFBIG);
    return readOpened(file.descriptor(), file.size, most);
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
