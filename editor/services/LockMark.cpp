#include "LockMark.h"
#include "editor/core/FileBytes.h"
#include "editor/core/Globals.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
const QString kMarkPrefix = "qovrix_lock_";
constexpr qint64 kMostMarkBytes = 64;
constexpr qint64 kMostStatBytes = 4096;
// The start time is the 22nd field of /proc/<pid>/stat; counting starts after the name.
constexpr int kStartField = 22 - 3;

// When the process started, in clock ticks after boot; "" when it does not run.
QByteArray startOf(qint64 pid) {
    const FileRead stat =
        readFileBounded("/proc/" + QString::number(pid) + "/stat", kMostStatBytes);
    if (!stat.ok()) return {};
    const qsizetype nameEnd = stat.bytes.lastIndexOf(')');
    if (nameEnd < 0) return {};
    const QList<QByteArray> fields = stat.bytes.mid(nameEnd + 2).split(' ');
    return fields.size() > kStartField ? fields[kStartField] : QByteArray();
}

qint64 ownPid() {
    return QCoreApplication::applicationPid();
}

// A mark whose process still runs; a number reused since does not match the start.
bool markIsAlive(const QString& path) {
    const FileRead mark = readFileBounded(path, kMostMarkBytes);
    if (!mark.ok()) return false;
    const QList<QByteArray> fields = mark.bytes.trimmed().split(' ');
    bool number = false;
    const qint64 pid = fields.value(0).toLongLong(&number);
    return number && pid > 0 && fields.size() == 2 && !fields[1].isEmpty() &&
           startOf(pid) == fields[1];
}
} // namespace

QString LockMarkPath(qint64 pid) {
    return AppDir + kMarkPrefix + QString::number(pid);
}

QByteArray LockMarkOf(qint64 pid) {
    const QByteArray start = startOf(pid);
    return start.isEmpty() ? QByteArray() : QByteArray::number(pid) + ' ' + start + '\n';
}

void LeaveLockMark() {
    writeFileSafely(LockMarkPath(ownPid()), LockMarkOf(ownPid()));
}

void RemoveLockMark() {
    QFile::remove(LockMarkPath(ownPid()));
}

bool AnotherInstanceLocked() {
    bool locked = false;
    const QDir folder(AppDir);
    for (const QString& name : folder.entryList({kMarkPrefix + "*"}, QDir::Files)) {
        const QString path = folder.filePath(name);
        if (path == LockMarkPath(ownPid())) continue;
        if (markIsAlive(path))
            locked = true;
        else
            QFile::remove(path);
    }
    return locked;
}
