#pragma once
// The HTML that the Html menu computes from the selected text.
#include <QString>

// "<T>" CR LF, "<LI>line</LI>" CR LF for every line split at CR LF, "</T>".
QString HtmlListFromLines(const QString& selected, const QString& tag);
// HTML source shown as text on a page: escaped, tags in bold, blanks kept, in <TT>.
QString PublishableHtml(const QString& selected);
// Every first of four characters subscripted, every third superscripted.
QString HtmlWave(const QString& selected);
QString RuledHeading(const QString& selected);
QString RuledHeadingTable(const QString& selected);
