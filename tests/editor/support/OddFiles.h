#pragma once
// What may stand where the program expects a file of its own: a pipe nobody writes, a link to
// an endless device, a folder, a sparse file one byte over a bound.
#include <QFile>
#include <QString>
#include <QTest>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

enum class OddFile { Fifo, EndlessDevice, Folder, Oversized };

inline void addOddFileRows(qint64 bound) {
    QTest::addColumn<OddFile>("kind");
    QTest::addColumn<qint64>("bound");
    QTest::newRow("FIFO") << OddFile::Fifo << bound;
    QTest::newRow("link to /dev/zero") << OddFile::EndlessDevice << bound;
    QTest::newRow("folder") << OddFile::Folder << bound;
    QTest::newRow("one byte over the bound") << OddFile::Oversized << bound;
}

// False when the system refused to make it.
inline bool makeOddFile(OddFile kind, const QString& path, qint64 bound) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case OddFile::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case OddFile::EndlessDevice:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case OddFile::Folder:
        return ::mkdir(name.constData(), 0700) == 0;
    case OddFile::Oversized:
        break;
    }
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool made = fd >= 0 && ::ftruncate(fd, bound + 1) == 0;
    if (fd >= 0) ::close(fd);
    return made;
}

// What stands at the path, to show that it was left as it was.
inline QString whatIsAt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0) return "nothing";
    if (S_ISLNK(info.st_mode)) return "link to " + QFile::symLinkTarget(path);
    if (S_ISFIFO(info.st_mode)) return "FIFO";
    if (S_ISDIR(info.st_mode)) return "folder";
    return QString("file of %1 bytes").arg(info.st_size);
}

// The permission bits of the file at the path; 0 when there is none.
inline mode_t modeOf(const QString& path) {
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// While it lives, a test run by root opens files as the user nobody, so that a file of mode 0200
// cannot be read, as it cannot by its owner.
struct OpeningAsNobody {
    OpeningAsNobody() {
        if (::geteuid() == 0) ::setfsuid(65534);
    }
    ~OpeningAsNobody() {
        if (::geteuid() == 0) ::setfsuid(0);
    }
    OpeningAsNobody(const OpeningAsNobody&) = delete;
    OpeningAsNobody& operator=(const OpeningAsNobody&) = delete;
};
