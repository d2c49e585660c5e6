#pragma once
// The program's own files (settings, colour scheme) that start-up found but could not read.
// Such a file is never written over: the first write of it renames it aside, untouched, and
// writes the new one (mode 0600) in its place, so the user's old file stays and the message
// about it does not come back at every start.
#include <QByteArray>
#include <QString>

// Where an unreadable own file goes when it is first written: beside it, with this process's
// number before its extension.
QString UnreadableAsidePath(const QString& path);
// Marks the file as one that start-up could not read.
void KeepUnreadable(const QString& path);
// The sentence that tells the user where an unreadable file will stay.
QString KeptUnreadableText(const QString& path);
// Writes an own file safely; a file marked unreadable is moved aside first. 0 or the system
// error number.
int writeOwnFile(const QString& path, const QByteArray& bytes);
