#include "ShiftByteCipher.h"
#include "CharCodeMap.h"
#include "NumberBases.h"

namespace {
// The code's base-2 digits padded to eight, the last 8 - n first, then the first n.
unsigned char rotated(int code, int n) {
    const QString bits = DecToBin(code).rightJustified(8, u'0');
    return static_cast<unsigned char>(BinToDec(bits.mid(n) + bits.left(n)).value_or(0));
}
} // namespace

QString RotateCharBits(const QString& text, int n) {
    CodeTable table;
    for (int code = 0; code < 256; ++code)
        table[code] = rotated(code, n);
    return CharCodeMap(table).apply(text);
}
