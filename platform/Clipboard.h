#pragma once
// The system clipboard as the program sees it: code-page text with CR LF line ends inside,
// LF line ends outside. Beside the plain text the program puts the exact code-page bytes in a
// format of its own and prefers them, so that a copy and paste inside the program gives back
// every byte that was copied (lone LF, CR CR LF, LF CR, NUL).
#include <QString>

class QMimeData;

namespace clipboard {

// The program's own format: the text's code-page bytes as they are.
inline constexpr char kCodePageFormat[] = "application/x-qovrixzul-cp1250";

// The clipboard's text: the program's own bytes when it holds them, else its plain text with
// CR LF line ends, fitted to the code page ("?" for what it lacks).
QString text();
// Puts the text on the clipboard: its bytes in the program's format, its plain text with LF
// line ends.
void setText(const QString& text);
bool hasText();

// The same for a drag or any other data: what setText puts on the clipboard, and what text()
// reads from it.
QMimeData* mimeDataFor(const QString& text);
QString textOf(const QMimeData* data);
bool hasTextIn(const QMimeData* data);
// Empties the clipboard.
void clear();

// CR LF becomes LF; a lone CR stays.
QString toOutside(const QString& text);
// A lone LF becomes CR LF, an existing CR LF stays; characters the code page lacks become "?".
QString fromOutside(const QString& text);

} // namespace clipboard
