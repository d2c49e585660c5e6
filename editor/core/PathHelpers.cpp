#include "PathHelpers.h"
#include "Globals.h"
#include "ProgramState.h"
#include "platform/FileAddress.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QChar kSeparator = u'/';

QStringList& shippedFolders() {
    static QStringList folders;
    return folders;
}
const FreshState fresh([] { shippedFolders().clear(); });

QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(kSeparator) + 1);
}

// The leading folders two folder paths share, ending in "/"; "" when they share none.
QString commonFolder(const QString& a, const QString& b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype equal = 0;
    while (equal < shorter && a[equal] == b[equal])
        ++equal;
    return a.left(a.left(equal).lastIndexOf(kSeparator) + 1);
}

// "###.##": the integer part without leading zeros, the separator, at most two decimals.
QString formatHundredths(std::uint64_t whole, std::uint64_t hundredths) {
    QString text = whole == 0 ? QString() : QString::number(whole);
    text += QLocale().decimalPoint();
    if (hundredths != 0)
        text += hundredths % 10 == 0 ? QString::number(hundredths / 10)
                                     : QStringLiteral("%1").arg(hundredths, 2, 10, QChar(u'0'));
    return text;
}

QString formatInUnit(std::uint64_t size, std::uint64_t unit) {
    std::uint64_t whole = size / unit;
    std::uint64_t hundredths = ((size % unit) * 100 + unit / 2) / unit;
    if (hundredths == 100) {
        ++whole;
        hundredths = 0;
    }
    return formatHundredths(whole, hundredths);
}

bool isWritableFolder(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.isDir() && info.isWritable();
}

// Our own folder inside the shared temporary folder: made 0700, and used only when it is a
// real folder (not a link) that belongs to us.
QString privateSharedTempFolder() {
    const QString folder =
        QDir::tempPath() + QStringLiteral("/qovrixzul-") + QString::number(getuid());
    const QByteArray native = QFile::encodeName(folder);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return {};
    struct stat st {};
    if (lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return {};
    if ((st.st_mode & 0077) != 0 && chmod(native.constData(), 0700) != 0) return {};
    return folder;
}

QString hexadecimalNumber() {
    return QString::number(QRandomGenerator::global()->generate(), 16).toUpper();
}

QString userTempFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return isWritableFolder(runtime) ? runtime : privateSharedTempFolder();
}

} // namespace

QString SplitPath(const QString& path, int part) {
    const qsizetype separator = path.lastIndexOf(kSeparator);
    const QString name = path.mid(separator + 1);
    const qsizetype dot = name.indexOf(u'.');
    switch (part) {
    case 1:
        return path.left(separator + 1);
    case 2:
        return dot < 0 ? name : name.left(dot);
    case 3:
        return dot < 0 ? QString() : name.mid(dot + 1);
    default:
        return {};
    }
}

QString RelativePath(const QString& base, const QString& target) {
    const QString baseFolder = SplitPath(base.isEmpty() ? AppDir : base, 1);
    const QString targetFolder = SplitPath(target, 1);
    const QString common = commonFolder(baseFolder, targetFolder);
    if (common.size() <= 1) return target;
    const qsizetype levels = baseFolder.mid(common.size()).count(kSeparator);
    return QStringLiteral("../").repeated(levels) + targetFolder.mid(common.size()) +
           fileNameOf(target);
}

// A path that does not start at the root (the empty one too) still gets the root's "/".
QString FilePathToURL(const QString& path) {
    return fileAddress(path.startsWith(kSeparator) ? path : kSeparator + path);
}

// Sizes below a kilobyte, negative ones included, are written in bytes.
QString FormatFileSize(std::int64_t size) {
    constexpr std::uint64_t kKilo = 1024;
    constexpr std::uint64_t kMega = kKilo * kKilo;
    if (size < std::int64_t(kKilo)) {
        const std::uint64_t magnitude = size < 0 ? 0 - std::uint64_t(size) : std::uint64_t(size);
        return (size < 0 ? QStringLiteral("-") : QString()) + formatHundredths(magnitude, 0) +
               QStringLiteral("b");
    }
    if (size < std::int64_t(kMega)) return formatInUnit(size, kKilo) + QStringLiteral("Kb");
    return formatInUnit(size, kMega) + QStringLiteral("Mb");
}

// A regular file is checked before opening, so that a folder or a pipe is never opened.
bool FileExists(const QString& path) {
    const QString trimmed = path.endsWith(kSeparator) ? path.chopped(1) : path;
    if (trimmed.isEmpty() || !QFileInfo(trimmed).isFile()) return false;
    QFile file(trimmed);
    return file.open(QIODevice::ReadOnly);
}

QString ShippedFilePath(const QString& name) {
    QStringList folders = shippedFolders();
    if (folders.isEmpty())
        folders = {QCoreApplication::applicationDirPath() + kSeparator, QZ_DATA_DIR "/"};
    folders.prepend(AppDir);
    for (const QString& folder : folders)
        if (FileExists(folder + name)) return folder + name;
    return {};
}

void setShippedFolders(const QStringList& folders) {
    shippedFolders() = folders;
}

QString TrimAtNull(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

// The file is made here, exclusively and private, so that nobody can put a file or link of
// their own at the returned name between this call and the caller's write.
QString TempFileName(const QString& extension) {
    const QString folder = userTempFolder();
    if (folder.isEmpty() || extension.contains(kSeparator)) return {};
    constexpr int kAttempts = 100; // a number another file took is drawn again
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString path =
            folder + QStringLiteral("/qtx") + hexadecimalNumber() + u'.' + extension;
        const int fd = open(QFile::encodeName(path).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            fchmod(fd, 0600); // whatever the umask took away
            close(fd);
            return path;
        }
        if (errno != EEXIST) return {};
    }
    return {};
}
