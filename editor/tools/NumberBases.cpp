#include "NumberBases.h"
#include "editor/core/Progress.h"
#include <algorithm>
#include <climits>
#include <utility>

namespace {
std::optional<std::int64_t> binaryValue(const QString& text, std::int64_t limit) {
    std::int64_t value = 0;
    for (const QChar ch : text) {
        value = value * 2 + (ch == u'1' ? 1 : 0);
        if (value >= limit) return std::nullopt;
    }
    return value;
}

constexpr qsizetype kLettersPerYield = 4096;

// The thousands as "M", appended a few thousand at a time with the event loop run in between.
void appendThousands(QString& roman, std::int64_t thousands) {
    std::optional<YieldingWork> work;
    if (thousands > kLettersPerYield) work.emplace(1);
    while (thousands > 0) {
        const qsizetype letters = qsizetype(std::min<std::int64_t>(thousands, kLettersPerYield));
        roman.append(QString(letters, u'M'));
        thousands -= letters;
        if (work && thousands > 0) work->step();
    }
}

void appendBelowThousand(QString& roman, int rest) {
    static const std::pair<int, char16_t> kLetters[] = {{500, u'D'}, {100, u'C'}, {50, u'L'},
                                                        {10, u'X'},  {5, u'V'},   {1, u'I'}};
    for (const auto& [value, letter] : kLetters)
        for (; rest >= value; rest -= value)
            roman += QChar(letter);
}

// Set while a conversion runs, also when it ends by an exception.
class RomanRun {
public:
    RomanRun() { running = true; }
    ~RomanRun() { running = false; }
    RomanRun(const RomanRun&) = delete;
    RomanRun& operator=(const RomanRun&) = delete;
    static inline bool running = false;
};
} // namespace

QString DecToBin(std::int64_t n) {
    if (n <= 0) return QStringLiteral("0");
    QString digits;
    for (auto rest = static_cast<std::uint64_t>(n); rest != 0; rest >>= 1)
        digits.prepend(rest & 1 ? u'1' : u'0');
    return digits;
}

std::optional<int> BinToDec(const QString& text) {
    const std::optional<std::int64_t> value = binaryValue(text, std::int64_t(1) << 31);
    if (!value) return std::nullopt;
    return int(*value);
}

std::optional<std::uint32_t> BinToUnsigned(const QString& text) {
    const std::optional<std::int64_t> value = binaryValue(text, std::int64_t(1) << 32);
    if (!value) return std::nullopt;
    return std::uint32_t(*value);
}

std::optional<QString> ToRoman(std::int64_t n) {
    if (n <= 0) return QStringLiteral("0");
    if (RomanRun::running || n > std::int64_t(UINT32_MAX)) return std::nullopt;
    const RomanRun run;
    QString roman;
    roman.reserve(qsizetype(n / 1000) + 16);
    appendThousands(roman, n / 1000);
    appendBelowThousand(roman, int(n % 1000));
    return roman;
}
