// The safe writer of FileBytes.h.
#include "FileBytes.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// An open file, closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }
    // Some file systems report a failed write only when the file is closed.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Where a write to a path lands: its links followed, its folder in canonical form.
struct Target {
    QString path;
    QString ownFolder; // the canonical folder of the path as given
    bool linked = false;
    int error = 0;
};

// The path with its folder in canonical form; "" when the folder does not exist.
QString inCanonicalFolder(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(info.fileName());
}

Target resolve(const QString& path) {
    Target target;
    target.path = inCanonicalFolder(path);
    target.ownFolder = QFileInfo(target.path).path();
    for (int links = 0; !target.path.isEmpty() && QFileInfo(target.path).isSymLink(); ++links) {
        if (links == kMaxLinks) return {{}, {}, true, ELOOP};
        target.linked = true;
        target.path = inCanonicalFolder(QFileInfo(target.path).symLinkTarget());
    }
    if (target.path.isEmpty()) target.error = ENOENT;
    return target;
}

bool isWithin(const QString& file, const QString& folder) {
    const QString parent = QFileInfo(file).path();
    return parent == folder || parent.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

// A program's own file must not be turned, by a link put in its place, into a write to a
// file elsewhere.
bool leadsOutOfFolder(const Target& target) {
    return target.linked && (target.error != 0 || !isWithin(target.path, target.ownFolder));
}

int writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, next, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        next += n;
        left -= n;
    }
    return 0;
}

// Every byte written and on the disk, or the error number of what stopped it.
int writeDurably(Descriptor& file, const QByteArray& bytes) {
    if (const int error = writeAll(file.fd(), bytes)) return error;
    if (::fsync(file.fd()) != 0) return errno;
    return file.close();
}

// A new file beside the target, made exclusively, so that nothing else is ever written.
int createBeside(const QString& target, mode_t mode, QString& staging) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        staging = target + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                     QChar(u'0'));
        const int fd = ::open(native(staging).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Only root may give the new file another user's ownership; anyone keeps the mode.
int keepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) return errno;
    return ::fchmod(fd, old.st_mode & 0777) == 0 ? 0 : errno;
}

// The rename is on the disk only once the folder is; the file is in place by then, so a
// failure here is no failed save.
void syncFolderOf(const QString& path) {
    const int fd =
        ::open(native(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Room for every byte is taken first where the file system can, so that a full disk stops
// the write before the old content is touched.
int writeInPlace(const QString& target, const QByteArray& bytes) {
    Descriptor file(::open(native(target).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.fd() < 0) return errno;
    if (!bytes.isEmpty() && ::fallocate(file.fd(), 0, 0, bytes.size()) != 0 && errno != EOPNOTSUPP)
        return errno;
    if (const int error = writeAll(file.fd(), bytes)) return error;
    if (::ftruncate(file.fd(), bytes.size()) != 0) return errno;
    if (::fsync(file.fd()) != 0) return errno;
    return file.close();
}

int replaceWhole(const QString& target, const struct stat* old, const QByteArray& bytes,
                 FileOwner owner) {
    const mode_t newMode = owner == FileOwner::Program ? 0600 : 0666; // less the umask
    QString staging;
    Descriptor file(createBeside(target, old ? 0600 : newMode, staging));
    if (file.fd() < 0) {
        const int error = errno;
        // A folder the user may not write still lets a file in it be written in place.
        return error == EACCES && old ? writeInPlace(target, bytes) : error;
    }
    int error = old ? keepOwnerAndMode(file.fd(), *old) : 0;
    if (!error) error = writeDurably(file, bytes);
    if (!error && ::rename(native(staging).constData(), native(target).constData()) != 0)
        error = errno;
    if (error)
        ::unlink(native(staging).constData());
    else
        syncFolderOf(target);
    return error;
}

} // namespace

int writeFileSafely(const QString& path, const QByteArray& bytes, FileOwner owner) {
    const Target target = resolve(path);
    if (owner == FileOwner::Program && leadsOutOfFolder(target)) return ELOOP;
    if (target.error) return target.error;
    struct stat old = {};
    if (::stat(native(target.path).constData(), &old) != 0)
        return errno == ENOENT ? replaceWhole(target.path, nullptr, bytes, owner) : errno;
    if (S_ISDIR(old.st_mode)) return EISDIR;
    // A pipe or device is never replaced by a file, nor written into.
    if (!S_ISREG(old.st_mode)) return EINVAL;
    return replaceWhole(target.path, &old, bytes, owner);
}
