#pragma once
// Files read and written whole, as bytes.
#include <QByteArray>
#include <QString>
#include <optional>

// The bytes of a readable regular file, at most `most` of them when given; nothing when it
// cannot be read.
std::optional<QByteArray> readFileBytes(const QString& path, std::optional<qint64> most = {});

// Writes a file whole through a temporary file beside it and a rename, so a failed write
// never destroys the old content. A new file gets mode 0600; an existing one keeps its mode.
// 0 on success, else the system error number of the failure.
int writeFileSafely(const QString& path, const QByteArray& bytes);
