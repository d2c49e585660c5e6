#include "CharCounts.h"
#include "KeyNumber.h"
#include "platform/Cp1250.h"
#include <algorithm>

namespace {
// Characters counted between two steps of the bar.
constexpr qsizetype kChunk = 64 * 1024;

int codeOf(QChar ch) {
    unsigned char code = '?';
    cp1250::fromUnicode(ch, code);
    return code;
}
} // namespace

CodeCounts CountCodes(const QString& text, Progress& progress) {
    CodeCounts counts{};
    for (qsizetype done = 0; done < text.size(); done += kChunk) {
        progress.step(int(done) + 1);
        for (const QChar ch : QStringView(text).mid(done, kChunk))
            ++counts[codeOf(ch)];
    }
    return counts;
}

qint64 LargestCount(const CodeCounts& counts, bool ignoreBlank) {
    qint64 largest = 0;
    for (int code = 0; code < int(counts.size()); ++code)
        if (!(ignoreBlank && code == kBlank)) largest = std::max(largest, counts[code]);
    return largest;
}

std::vector<CharCount> RankCodes(const CodeCounts& counts) {
    std::vector<CharCount> ranking;
    for (int code = 1; code < int(counts.size()); ++code)
        ranking.push_back({code, counts[code]});
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const CharCount& a, const CharCount& b) { return a.Count > b.Count; });
    return ranking;
}

QString PercentText(qint64 count, qint64 length) {
    return NumberText(double(count) / double(length) * 100);
}
