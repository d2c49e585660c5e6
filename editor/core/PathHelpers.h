#pragma once
// Path and file helpers. Paths use "/", keep their case and compare case-sensitively.
#include <QString>
#include <QStringList>
#include <cstdint>

// 1 the folder up to and including the last "/", 2 the name up to its first ".",
// 3 what follows that dot; "" for any other part.
QString SplitPath(const QString& path, int part);
// The target relative to the base's folder ("../" per level climbed); an empty base means
// AppDir; a target with no common folder gets its absolute path.
QString RelativePath(const QString& base, const QString& target);
// "file:///" and the path after its leading "/", with "%", "#" and "?" percent-encoded;
// "file:///" for "".
QString FilePathToURL(const QString& path);
// "###.##" with "b", "Kb" or "Mb" and the user's decimal separator.
QString FormatFileSize(std::int64_t size);
// True for a readable regular file only.
bool FileExists(const QString& path);
QString TrimAtNull(const QString& text);
// A read-only file that ships with the program (the help text): from AppDir when the user put
// one there, else beside the program (a build), else from the installed data folder; "" when
// none holds it.
QString ShippedFilePath(const QString& name);
// Tests replace the folders looked in after AppDir; an empty list restores them.
void setShippedFolders(const QStringList& folders);
// Creates a new empty file "qtx<hexadecimal number>.<extension>" exclusively, mode 0600, in the
// per-user temporary folder and returns its path; "" when it cannot be made.
QString TempFileName(const QString& extension);
