#include "FileBytes.h"
#include "PathHelpers.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

int writeFileSafely(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.isDir()) return EISDIR;
    const bool existed = target.exists();
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return errno ? errno : EACCES;
    if (!existed) file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size()) {
        const int error = errno ? errno : EIO;
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit()) return errno ? errno : EIO;
    return 0;
}

std::optional<QByteArray> readFileBytes(const QString& path, std::optional<qint64> most) {
    QFile file(path);
    if (!FileExists(path) || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = most ? file.read(*most) : file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}
