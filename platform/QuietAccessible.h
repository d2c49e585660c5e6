#pragma once
// QScintilla keeps its accessible text in step with the box on every update of the view, each
// time counting the characters from the start of the document up to the caret: work that grows
// with the text, and with its square while a large text is wrapped in the background. While no
// assistive technology listens, a widget of the class named gets a plain accessible instead,
// which counts nothing; once one starts listening, the plain ones are dropped, so that the next
// query gets QScintilla's full text interface.
#include <QString>

namespace accessibility {

void quietUntilListened(const QString& className);

} // namespace accessibility
