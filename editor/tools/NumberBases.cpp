#include "NumberBases.h"
#include <cstdint>

QString DecToBin(int n) {
    if (n <= 0) return QStringLiteral("0");
    QString digits;
    for (auto rest = static_cast<std::uint32_t>(n); rest != 0; rest >>= 1)
        digits.prepend(rest & 1 ? u'1' : u'0');
    return digits;
}

std::optional<int> BinToDec(const QString& text) {
    constexpr std::int64_t kLimit = std::int64_t(1) << 31;
    std::int64_t value = 0;
    for (const QChar ch : text) {
        value = value * 2 + (ch == u'1' ? 1 : 0);
        if (value >= kLimit) return std::nullopt;
    }
    return int(value);
}
