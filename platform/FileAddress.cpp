/*
 * Builds a file address from a path by escaping three characters.
 */
#include "FileAddress.h"

QString fileAddress(const QString& path) {
    QString escaped = path;
    // "%" goes first; replaced later, it would turn "%23" into "%2523".
    escaped.replace(u'%', QStringLiteral("%25"))
        .replace(u'#', QStringLiteral("%23"))
        .replace(u'?', QStringLiteral("%3F"));
    return QStringLiteral("file://") + escaped;
}
