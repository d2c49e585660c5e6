// Measures the selected-text rewritings and the checksums on the largest document the program
// opens, and the sort on 30,000 lines, each beside the same work done by a plain loop or by
// std::sort with the same comparison. Prints medians; exits 1 when an operation costs
// 3x its reference or gives another result.
#include "bench/support/BenchSupport.h"
#include "editor/core/Checksums.h"
#include "editor/core/TextTransforms.h"
#include <QCollator>
#include <array>
#include <numeric>
#include <vector>

using namespace bench;

namespace {
constexpr int kRuns = 7;
constexpr qsizetype kSortedLines = 30000;
constexpr double kBudget = 3.0;

QStringList linesOf(const QString& document, qsizetype count) {
    QStringList lines = SplitLines(document);
    while (lines.size() < count)
        lines += lines;
    return lines.mid(0, count);
}

// Each code-page character by the given case function, for the reference loops.
std::array<char16_t, 0x10000> tableOf(QChar (*change)(QChar)) {
    std::array<char16_t, 0x10000> table{};
    for (int ch = 0; ch < 0x10000; ++ch)
        table[size_t(ch)] = change(QChar(char16_t(ch))).unicode();
    return table;
}

QString mapped(const QString& text, const std::array<char16_t, 0x10000>& table) {
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = QChar(table[text[i].unicode()]);
    return result;
}

// The lines split at CR LF and put in order by std::sort with the same comparison, equal lines
// kept in their order by their places.
QString sortedByPlaces(const QString& text) {
    QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QStringList lines = text.split("\r\n");
    std::vector<qsizetype> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int compared = collator.compare(lines[a], lines[b]);
        return compared != 0 ? compared < 0 : a < b;
    });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const qsizetype place : order)
        sorted << lines[place];
    return sorted.join("\r\n");
}

QString reversed(const QString& text) {
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = text[text.size() - 1 - i];
    return result;
}

// The reference sums: one plain loop each over the codes.
template <int Step, class Combine> QString summed(const QByteArray& codes, Combine combine) {
    const auto* c = reinterpret_cast<const unsigned char*>(codes.constData());
    std::uint64_t sum = 0;
    for (qsizetype i = 0; i + Step <= codes.size(); i += Step)
        sum += combine(c + i);
    return QString::number(sum);
}
} // namespace

int main(int argc, char** argv) {
    bench::prepareRun();
    QApplication app(argc, argv);
    const QString document = makeDocument();
    const QByteArray codes = cp1250::encode(document);
    const QString sortable = linesOf(document, kSortedLines).join("\r\n");
    const auto upper = tableOf(cp1250::toUpper);
    const auto lower = tableOf(cp1250::toLower);
    const auto inverted = tableOf(
        [](QChar ch) { return cp1250::isLower(ch) ? cp1250::toUpper(ch) : cp1250::toLower(ch); });

    const std::vector<CompareRow> rows = {
        {"sort 30,000 lines", [&] { return SortLines(sortable); },
         [&] { return sortedByPlaces(sortable); }},
        {"reverse", [&] { return ReverseText(document); }, [&] { return reversed(document); }},
        {"upper case", [&] { return UpperCase(document); },
         [&] { return mapped(document, upper); }},
        {"lower case", [&] { return LowerCase(document); },
         [&] { return mapped(document, lower); }},
        {"invert case", [&] { return InvertCase(document); },
         [&] { return mapped(document, inverted); }},
        {"MyCRC", [&] { return QString::number(MyCrc(codes)); },
         [&] { return summed<1>(codes, [](const unsigned char* c) { return c[0]; }); }},
        {"ContraCRC", [&] { return QString::number(ContraCrc(codes)); },
         [&] { return summed<2>(codes, [](const unsigned char* c) { return c[1] ^ c[0]; }); }},
        {"ShortCRC", [&] { return QString::number(ShortCrc(codes)); },
         [&] {
             return summed<4>(codes,
                              [](const unsigned char* c) { return (c[3] & c[2]) ^ (c[1] & c[0]); });
         }},
        {"CRC", [&] { return QString::number(PairCrc(codes)); },
         [&] { return summed<2>(codes, [](const unsigned char* c) { return c[1] & c[0]; }); }},
    };
    return reportRows(rows, kRuns, kBudget) ? 0 : 1;
}
