#include "ColorPass.h"
#include "editor/core/Globals.h"
#include "editor/core/MainWindow.h"
#include "editor/core/Progress.h"
#include "editor/core/TextFormat.h"
#include "platform/Cp1250.h"
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Each character's code-page byte ("?" for one the code page lacks), as it is and lower-cased.
struct ByteTables {
    std::array<char, 0x10000> kept;
    std::array<char, 0x10000> lowered;
};

const ByteTables& byteTables() {
    static const ByteTables tables = [] {
        ByteTables made;
        for (int ch = 0; ch < 0x10000; ++ch) {
            unsigned char byte = '?';
            cp1250::fromUnicode(QChar(char16_t(ch)), byte);
            made.kept[size_t(ch)] = char(byte);
            unsigned char lower = '?';
            cp1250::fromUnicode(cp1250::toLower(cp1250::toUnicode(byte)), lower);
            made.lowered[size_t(ch)] = char(lower);
        }
        return made;
    }();
    return tables;
}

// The code-page bytes of a text, one per character, lower-cased unless case is differed.
QByteArray workingBytes(const QString& text, bool differCase) {
    const std::array<char, 0x10000>& table = differCase ? byteTables().kept : byteTables().lowered;
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar ch : text)
        *out++ = table[ch.unicode()];
    return bytes;
}

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

void addRuleSpans(std::string_view working, std::string_view start, std::string_view end,
                  Rgb colour, int from, int to, std::vector<ColourRange>& spans) {
    if (start.empty() || end.empty()) return;
    for (size_t pos = size_t(std::max(from, 0));;) {
        const size_t opening = working.find(start, pos);
        if (opening == working.npos) return;
        const size_t closing = working.find(end, opening);
        if (closing == working.npos || closing >= size_t(std::max(to, 0))) return;
        pos = closing + end.size();
        spans.push_back({int(opening), int(pos - opening), colour});
    }
}

} // namespace

std::vector<ColourRange> findColourSpans(const QString& text, const ColorScheme& scheme, int from,
                                         int to, const std::function<void(int)>& beforeRule) {
    const QByteArray working = workingBytes(text, scheme.differCase);
    std::vector<ColourRange> spans;
    for (int i = 0; i < scheme.rules.size(); ++i) {
        if (beforeRule) beforeRule(i + 1);
        const ColorRule& rule = scheme.rules[i];
        const QByteArray start = workingBytes(rule.start, scheme.differCase);
        const QByteArray end = workingBytes(rule.end, scheme.differCase);
        addRuleSpans(viewOf(working), viewOf(start), viewOf(end), rule.colour, from, to, spans);
    }
    return spans;
}

// The box is not hidden while it is coloured: it is drawn only once control is back in the
// event loop anyway, and hiding it would take the keyboard focus away.
int ApplyColorHighlighting() {
    const BusyPointer pointer(Qt::WaitCursor);
    const ColorScheme& scheme = colorScheme();
    RichTextBox& box = mainwindow::editBox();
    const int from = scheme.selectionOnly ? box.SelStart() : 0;
    const int to = scheme.selectionOnly ? box.SelStart() + box.SelLength() : box.TextLength();
    box.setBackColor(scheme.backColour);
    Progress progress(int(scheme.rules.size()) + 1);
    const std::vector<ColourRange> spans =
        findColourSpans(box.Text(), scheme, from, to, [&](int rule) { progress.step(rule); });
    // The whole text back in the current format and the spans coloured, in one pass.
    const TextFormatRecord current = CurrentFormat;
    box.colourText(spans, scheme.textColour, current.FormatBold, current.FormatItalic,
                   current.FormatFontName);
    RememberTextFormat(scheme.textColour, current.FormatBold, current.FormatItalic,
                       current.FormatFontName);
    return int(spans.size());
}
