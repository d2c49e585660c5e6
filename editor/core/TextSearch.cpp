#include "TextSearch.h"
#include "TextTransforms.h"
#include "platform/RichTextBox.h"
#include <algorithm>

int FindForward(const QString& text, const QString& needle, int from, bool matchCase) {
    const qsizetype start = std::max(from, 1) - 1;
    if (start >= text.size()) return 0;
    const qsizetype at =
        matchCase ? text.indexOf(needle, start) : UpperCase(text).indexOf(UpperCase(needle), start);
    return at < 0 ? 0 : int(at + 1);
}

QString ReplaceAll(const QString& text, const QString& find, const QString& replacement,
                   bool matchCase) {
    if (find.isEmpty()) return text;
    const QString haystack = matchCase ? text : UpperCase(text);
    const QString needle = matchCase ? find : UpperCase(find);
    QString result;
    result.reserve(text.size());
    qsizetype done = 0;
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, done)) {
        result += QStringView(text).mid(done, at - done);
        result += replacement;
        done = at + needle.size();
    }
    result += QStringView(text).mid(done);
    return result;
}

void ForwardSearch::start(const RichTextBox& box, bool selectionOnly) {
    SearchPos = selectionOnly ? box.SelStart() : 0;
    RangeEnd = selectionOnly ? box.SelStart() + box.SelLength() : box.TextLength();
    FoundCount = 0;
}

bool ForwardSearch::step(RichTextBox& box, const QString& needle, bool matchCase) {
    SearchPos = FindForward(box.Text(), needle, SearchPos + 1, matchCase);
    if (SearchPos == 0 || SearchPos > RangeEnd) return false;
    ++FoundCount;
    box.setSelStart(SearchPos - 1);
    box.setSelLength(int(needle.size()));
    return true;
}
