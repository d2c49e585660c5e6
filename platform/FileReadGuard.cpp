#include "FileReadGuard.h"
#include <QMimeDatabase>
#include <QUrl>

namespace {
using Info = QWebEngineUrlRequestInfo;

// The type the file's name gives it; the bytes are not read, the engine reads them itself.
QMimeType typeByName(const QString& path) {
    static const QMimeDatabase types;
    return types.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
}

bool isAny(const QMimeType& type, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (type.inherits(QString::fromLatin1(name))) return true;
    return false;
}

bool isPageOrPicture(const QString& path) {
    const QMimeType type = typeByName(path);
    return type.name().startsWith(QLatin1String("image/")) ||
           isAny(type, {"text/html", "application/xhtml+xml", "image/svg+xml"});
}

bool allows(Info::ResourceType type, const QString& path) {
    switch (type) {
    case Info::ResourceTypeXhr: // fetch too
    case Info::ResourceTypeWorker:
    case Info::ResourceTypeSharedWorker:
    case Info::ResourceTypeServiceWorker:
    case Info::ResourceTypePluginResource:
        return false;
    case Info::ResourceTypeSubFrame:
    case Info::ResourceTypeObject:
        return isPageOrPicture(path);
    case Info::ResourceTypeScript:
        return isAny(typeByName(path), {"application/javascript", "text/javascript"});
    default:
        return true;
    }
}
} // namespace

void FileReadGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QUrl& url = info.requestUrl();
    if (url.isLocalFile() && !allows(info.resourceType(), url.toLocalFile())) info.block(true);
}
