#pragma once
// Colour-definition files (".qcd"): fixed 514-byte records, the first the scheme's header
// (text colour, description, author, background as colour text), every further one a rule.
#include "ColorScheme.h"
#include <QByteArray>
#include <optional>

// A text field's bytes, one a character. The header's author takes the first characters of
// its field, the background as colour text the rest.
constexpr int kColorMarkBytes = 255;
constexpr int kColorAuthorChars = 247;
constexpr int kColorRecordBytes = 4 + 2 * kColorMarkBytes;
const char* const kColorFileFilter = "Qovrix Zul Definice barev (*.qcd)|*.qcd";

// The file bytes of the scheme's colours, texts and rules; texts are cut to their fields.
QByteArray encodeColorFile(const ColorScheme& scheme);
// The scheme a file holds (options and current file left default), or nothing when it lacks
// a whole header. A trailing part shorter than a record is ignored.
std::optional<ColorScheme> decodeColorFile(const QByteArray& bytes);

QString DefaultColorFilePath();
// Writes the scheme to path (".qcd" appended when it does not end so) and makes it the current
// file; "" writes nothing. 0 or the system error number; a failure is shown in the error box.
int SaveColorDefinitions(const QString& path);
// Replaces the scheme by the file's, asking for the file when path is "". A missing file or a
// cancelled dialog changes nothing; a file that cannot be read or is no colour-definition file
// is reported and changes nothing either.
void LoadColorDefinitions(const QString& path);
