#include "OwnFiles.h"
#include "FileBytes.h"
#include "ProgramState.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <unistd.h>

namespace {
QSet<QString>& unreadable() {
    static QSet<QString> paths;
    return paths;
}
const FreshState fresh([] { unreadable().clear(); });

// A link and an unlink, so that the aside name never replaces a file already there; a folder
// cannot be linked and is renamed when its aside name is free.
int moveAside(const QString& path) {
    const QByteArray from = QFile::encodeName(path);
    const QString aside = UnreadableAsidePath(path);
    const QByteArray to = QFile::encodeName(aside);
    if (::link(from.constData(), to.constData()) == 0)
        return ::unlink(from.constData()) == 0 ? 0 : errno;
    if (errno == ENOENT) return 0; // gone meanwhile: nothing left to keep
    if (QFileInfo::exists(aside)) return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}
} // namespace

QString UnreadableAsidePath(const QString& path) {
    const QFileInfo file(path);
    return file.path() + "/" + file.completeBaseName() + "." +
           QString::number(QCoreApplication::applicationPid()) + "." + file.suffix();
}

void KeepUnreadable(const QString& path) {
    unreadable().insert(path);
}

QString KeptUnreadableText(const QString& path) {
    return "Soubor zůstane beze změny, při ukládání bude přejmenován na " +
           UnreadableAsidePath(path) + ".";
}

int writeOwnFile(const QString& path, const QByteArray& bytes) {
    if (unreadable().contains(path)) {
        if (const int error = moveAside(path)) return error;
        unreadable().remove(path);
    }
    return writeFileSafely(path, bytes);
}
