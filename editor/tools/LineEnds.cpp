#include "LineEnds.h"
#include "editor/core/FileBytes.h"
#include "platform/Prompts.h"
#include <QFileInfo>

namespace {
constexpr char kCr = '\r';
constexpr char kLf = '\n';
// Line ends are converted in memory, so the source is bounded.
constexpr qint64 kMaxConvertedBytes = 64 * 1024 * 1024;

void tell(const QString& text, prompts::Icon icon) {
    prompts::msgBox(text, "Soubor", prompts::Buttons::Ok, icon);
}

bool sameFile(const QString& source, const QString& copy) {
    const QFileInfo from(source);
    const QFileInfo to(copy);
    return from.absoluteFilePath() == to.absoluteFilePath() ||
           (to.exists() && from.canonicalFilePath() == to.canonicalFilePath());
}

bool mayWrite(const QString& source, const QString& copy) {
    if (sameFile(source, copy)) {
        tell("Kopie " + copy + " by přepsala převáděný soubor, konverze neproběhla.",
             prompts::Icon::Exclamation);
        return false;
    }
    if (!QFileInfo::exists(copy)) return true;
    return prompts::msgBox("Soubor " + copy + " již existuje.\r\nPřepsat?", "Soubor",
                           prompts::Buttons::YesNo,
                           prompts::Icon::Exclamation) == prompts::Answer::Yes;
}

void writeConvertedCopy(const QString& source, const QString& ending,
                        QByteArray (*convert)(const QByteArray&)) {
    const FileRead read = readFileBounded(source, kMaxConvertedBytes);
    if (!read.ok())
        return tell(unreadableFileText(source, read, "text"), prompts::Icon::Exclamation);
    const QString copy = ConvertedCopyPath(source, ending);
    if (!mayWrite(source, copy)) return;
    if (const int error = writeFileSafely(copy, convert(read.bytes), FileOwner::User))
        return tell("Soubor " + copy + " nelze zapsat! (" + systemErrorText(error) + ")",
                    prompts::Icon::Exclamation);
    tell("Soubor byl převeden do " + copy + ".", prompts::Icon::Information);
}
} // namespace

QByteArray DosToUnixBytes(const QByteArray& bytes) {
    QByteArray out;
    out.reserve(bytes.size() + 1);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != kCr) {
            out += bytes[i];
            continue;
        }
        out += kLf;
        if (i + 1 < bytes.size() && bytes[i + 1] == kLf) ++i;
    }
    if (!bytes.isEmpty() && bytes.back() != kCr && bytes.back() != kLf) out += kLf;
    return out;
}

QByteArray UnixToDosBytes(const QByteArray& bytes) {
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8 + 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == kLf && (i == 0 || bytes[i - 1] != kCr)) out += kCr;
        out += bytes[i];
    }
    if (!bytes.isEmpty() && bytes.back() != kLf) out += "\r\n";
    return out;
}

QString ConvertedCopyPath(const QString& source, const QString& ending) {
    const qsizetype nameStart = source.lastIndexOf(u'/') + 1;
    // A leading dot marks a hidden file and starts no extension.
    const qsizetype dot = source.indexOf(u'.', nameStart + 1);
    return (dot < 0 ? source + u'.' : source.left(dot + 1)) + ending;
}

void DosToUnix(const QString& source) {
    writeConvertedCopy(source, "unx", DosToUnixBytes);
}

void UnixToDos(const QString& source) {
    writeConvertedCopy(source, "dos", UnixToDosBytes);
}
