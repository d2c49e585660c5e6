#pragma once
// The system clipboard as the program sees it: code-page text with CR LF line ends inside,
// LF line ends outside, so that a copy and paste inside the program gives back what was copied.
#include <QString>

namespace clipboard {

// The clipboard's text with CR LF line ends, fitted to the code page ("?" for what it lacks).
QString text();
// Puts the text on the clipboard with LF line ends.
void setText(const QString& text);
bool hasText();
// Empties the clipboard.
void clear();

// CR LF becomes LF; a lone CR stays.
QString toOutside(const QString& text);
// A lone LF becomes CR LF, an existing CR LF stays; characters the code page lacks become "?".
QString fromOutside(const QString& text);

} // namespace clipboard
