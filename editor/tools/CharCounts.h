#pragma once
// How often each code-page character occurs in a text, and the codes ranked by it.
#include "editor/core/Progress.h"
#include <QString>
#include <array>
#include <vector>

// Counts by code, NUL included.
using CodeCounts = std::array<qint64, 256>;

inline constexpr int kBlank = 32;

struct CharCount {
    int Code;
    qint64 Count;
};

// Every character counted once by its code (one the code page lacks as "?"), the bar counting
// up to the length + 1.
CodeCounts CountCodes(const QString& text, Progress& progress);
// The largest count, the blank's left out when blanks are ignored.
qint64 LargestCount(const CodeCounts& counts, bool ignoreBlank);
// The codes 1 to 255, the most frequent first; equal counts in ascending code order. NUL is
// counted for the chart but never ranked.
std::vector<CharCount> RankCodes(const CodeCounts& counts);
// The count's share of the length in per cent, as the user's locale writes a number.
QString PercentText(qint64 count, qint64 length);
