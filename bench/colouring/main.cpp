// Measures the colouring pass with 20 rules on an HTML document as large as the largest the
// program opens, beside a plain search of the same marks over the same bytes, lower-cased
// the same way. Prints medians; exits 1 when the pass costs 3x the search, finds another
// number of spans, or leaves a character in another colour than the search gives it.
#include "bench/support/EditorBench.h"
#include "editor/core/Globals.h"
#include "editor/main/MainForm.h"
#include "editor/services/ColorPass.h"
#include <algorithm>
#include <string_view>
#include <vector>

using namespace bench;

namespace {
constexpr int kRuns = 7;
constexpr double kBudget = 3.0;

// The document between the opening and the closing tags of a page; its length stays.
QString htmlDocument() {
    QString text = makeDocument();
    const QString head = "<html><head><title>Velký</title></head><body>\r\n";
    const QString tail = "\r\n</body></html>";
    text.replace(0, head.size(), head);
    text.replace(text.size() - tail.size(), tail.size(), tail);
    return text;
}

// Tags, entities and words, most with the manager's default end text.
ColorScheme twentyRules() {
    ColorScheme scheme;
    const QStringList words = {"<p>",   "</p>",  "<b>",  "</b>",   "<html>", "</html>", "<body>",
                               "město", "řeka",  "čas",  "ještě",  "dnes",   "šárka",   "kůň",
                               "ódy",   "labem", "ústí", "příliš", "žluť"};
    for (int i = 0; i < words.size(); ++i)
        scheme.rules.append({Rgb(0x010101 * (i + 1)), words[i], words[i].mid(1)});
    scheme.rules.append({0x0000FF, "„", "“"});
    return scheme;
}

// The same spans found by std::string_view over the code-page bytes, in the order the rules
// colour them.
std::vector<ColourRange> plainSearch(const QByteArray& codes, const QByteArray& lower,
                                     const ColorScheme& scheme) {
    std::string working(codes.constData(), size_t(codes.size()));
    for (char& ch : working)
        ch = lower[static_cast<unsigned char>(ch)];
    const std::string_view text(working);
    std::vector<ColourRange> spans;
    for (const ColorRule& rule : scheme.rules) {
        const QByteArray start = cp1250::encode(cp1250::toLower(rule.start));
        const QByteArray end = cp1250::encode(cp1250::toLower(rule.end));
        for (size_t pos = 0;;) {
            const size_t opening =
                text.find(std::string_view(start.constData(), start.size()), pos);
            if (opening == std::string_view::npos) break;
            const size_t closing =
                text.find(std::string_view(end.constData(), end.size()), opening);
            if (closing == std::string_view::npos) break;
            pos = closing + size_t(end.size());
            spans.push_back({int(opening), int(pos - opening), rule.colour});
        }
    }
    return spans;
}

// Each character's colour by the spans: a later span wins, the rest takes the text colour.
std::vector<Rgb> paintedBy(const std::vector<ColourRange>& spans, qsizetype length, Rgb text) {
    std::vector<Rgb> colours(size_t(length), text);
    for (const ColourRange& span : spans)
        std::fill_n(colours.begin() + span.start, span.length, span.colour);
    return colours;
}

// Each character's colour as the edit box holds it: the foreground of its first byte's style.
std::vector<Rgb> shownColours(QsciScintilla& box) {
    const auto* bytes =
        static_cast<const char*>(box.SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
    const long length = box.SendScintilla(Sci::SCI_GETLENGTH);
    std::vector<Rgb> colours;
    for (long pos = 0; pos < length; ++pos) {
        if ((static_cast<unsigned char>(bytes[pos]) & 0xC0) == 0x80) continue; // inside a character
        const long style = box.SendScintilla(Sci::SCI_GETSTYLEAT, pos);
        colours.push_back(Rgb(box.SendScintilla(Sci::SCI_STYLEGETFORE, style)));
    }
    return colours;
}

// The first character whose colour differs, or -1.
qsizetype firstDifference(const std::vector<Rgb>& shown, const std::vector<Rgb>& expected) {
    if (shown.size() != expected.size()) return qsizetype(std::min(shown.size(), expected.size()));
    const auto differs = std::mismatch(shown.begin(), shown.end(), expected.begin());
    return differs.first == shown.end() ? -1 : differs.first - shown.begin();
}

// Each code-page byte's lower case, by its byte.
QByteArray lowerTable() {
    QByteArray bytes(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte)
        bytes[byte] = char(byte);
    return cp1250::encode(cp1250::toLower(cp1250::decode(bytes)));
}
} // namespace

int main(int argc, char** argv) {
    const bench::EditorBench run(argc, argv);
    const QString document = htmlDocument();
    if (document.size() != documentBytes()) return 1;
    const QByteArray codes = cp1250::encode(document);
    const QByteArray lower = lowerTable();

    MainForm& main = bench::EditorBench::showMainWindow();
    main.Text1->setText(document);
    settle();
    colorScheme() = twentyRules();

    std::vector<ColourRange> spans;
    const CompareRow row = {"colouring, 20 rules",
                            [] { return QString::number(ApplyColorHighlighting()); },
                            [&] {
                                spans = plainSearch(codes, lower, colorScheme());
                                return QString::number(spans.size());
                            }};
    const bool inBudget = reportRows({row}, kRuns, kBudget);
    const qsizetype wrong = firstDifference(
        shownColours(*main.Text1), paintedBy(spans, document.size(), colorScheme().textColour));
    if (wrong >= 0)
        std::printf("character %lld in another colour\n", static_cast<long long>(wrong));
    return inBudget && wrong < 0 ? 0 : 1;
}
