#pragma once
// Writes a file whole through a temporary file beside it and a rename, so a failed write
// never destroys the old content. A new file gets mode 0600; an existing one keeps its mode.
#include <QByteArray>
#include <QString>

// 0 on success, else the system error number of the failure.
int writeFileSafely(const QString& path, const QByteArray& bytes);
