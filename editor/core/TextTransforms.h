#pragma once
// Rewritings of code-page text, shared by the selection commands, the ciphers and the tools.
// Positions count from 1; a "line" ends at CR LF (a lone CR or LF stays inside it), a
// "word" at a single blank (two blanks give an empty word). Case follows the code page's own
// tables, so no rewriting changes the length. StripTags is in TextHelpers.h.
#include "TextHelpers.h"
#include <QString>
#include <QStringList>

// Letters in upper (lower) case where the code page has the partner; ß and µ stay.
QString UpperCase(const QString& text);
QString LowerCase(const QString& text);
// The 30 Czech accented letters by their plain letters; ä, ô, ĺ and the like stay.
QString RemoveDiacritics(const QString& text);
// Each character in lower or upper case with equal chance, from the clock-seeded generator.
QString RandomCase(const QString& text);
// Odd positions in upper case, even ones in lower case, blanks and line ends counting too.
QString AlternateCase(const QString& text);
// False only when the first character is a lower-case letter (true for an empty text).
bool IsNotLower(const QString& text);
// Lower-case letters in upper case and every other character in lower case.
QString InvertCase(const QString& text);
// The letters at even positions as "*", a letter being what has a plain A to Z form.
QString CensorText(const QString& text);
// The lines in Czech order ignoring case; lines that compare equal keep their order.
QString SortLines(const QString& text);

// The first character of every word in upper case, the others in lower case; a word starts
// after a blank, tab, CR, LF, vertical tab, form feed or NUL.
QString ProperCase(const QString& text);
// The characters in reverse order (a CR LF becomes LF CR).
QString ReverseText(const QString& text);
// The words in an order drawn from the clock-seeded generator, joined by single blanks.
QString ShuffleWords(const QString& text);
// Every blank as a line end.
QString WordsToLines(const QString& text);
// Each line after its number from 0, zero-padded to the width of the last number, and a blank.
QString NumberLines(const QString& text);
// Each code c as 256 - c, code 0 kept: its own inverse.
QString PrimitiveCipher(const QString& text);

// The lines of a text split at CR LF; none for an empty text.
QStringList SplitLines(const QString& text);
