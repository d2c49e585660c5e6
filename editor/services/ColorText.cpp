#include "ColorText.h"
#include <cstdint>

namespace {
// A negative part is written as its 32-bit two's complement.
QString hexPart(std::int32_t part) {
    const QString digits = QString::number(static_cast<std::uint32_t>(part), 16).toUpper();
    return digits.size() == 1 ? "0" + digits : digits;
}

int hexDigit(QChar ch) {
    const char16_t code = ch.unicode();
    if (code >= u'0' && code <= u'9') return code - u'0';
    if (code >= u'A' && code <= u'F') return code - u'A' + 10;
    if (code >= u'a' && code <= u'f') return code - u'a' + 10;
    return -1;
}

// The two characters from a 0-based index, read up to the first one that is no digit.
Rgb readPart(const QString& text, int from) {
    Rgb value = 0;
    for (QChar ch : text.mid(from, 2)) {
        const int digit = hexDigit(ch);
        if (digit < 0) break;
        value = value * 16 + Rgb(digit);
    }
    return value;
}
} // namespace

// Remainders keep the sign of the colour and the blue part takes all that is left, so a value
// out of range shows as such instead of passing for a colour.
QString ColorToHex(Rgb colour) {
    const auto value = static_cast<std::int32_t>(colour);
    const std::int32_t rest = value / 256;
    return "#" + hexPart(value % 256) + hexPart(rest % 256) + hexPart(rest / 256);
}

Rgb HexToColor(const QString& text) {
    return readPart(text, 1) + 256 * readPart(text, 3) + 65536 * readPart(text, 5);
}
