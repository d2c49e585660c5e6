#pragma once
// Copies of files with their line ends converted, written beside them.
#include <QByteArray>
#include <QString>

// CR LF and lone CR become LF; the last line gets an LF when the file does not end in a line
// end (CR, CR LF or LF).
QByteArray DosToUnixBytes(const QByteArray& bytes);
// An LF that no CR precedes becomes CR LF; the last line gets CR LF when the file does not end
// in LF.
QByteArray UnixToDosBytes(const QByteArray& bytes);

// The copy's path: the file's folder, its name up to and including the name's first dot after
// its first letter (a name without one gets a dot, so ".bashrc" gives ".bashrc.unx"), then the
// ending ("unx", "dos").
QString ConvertedCopyPath(const QString& source, const QString& ending);

// The converted copy of the file at `source` written beside it: an existing copy is replaced
// only when the user agrees, the file itself never; success and failure are reported.
void DosToUnix(const QString& source);
void UnixToDos(const QString& source);
