#include "ShiftKodCipher.h"
#include "editor/core/TextTransforms.h"
#include "platform/Cp1250.h"

namespace {
QChar shifted(QChar ch, int n) {
    const int k = cp1250::toUpper(ch).unicode() - 64;
    if (k < 1 || k > 26) return ch;
    int m = k + n;
    if (m > 26) m -= 26;
    const QChar letter(char16_t(m + 64));
    return IsNotLower(ch) ? letter : cp1250::toLower(letter);
}
} // namespace

CodeTable LetterShiftTable(int n) {
    CodeTable table;
    for (int code = 0; code < 256; ++code) {
        const QChar ch = cp1250::toUnicode(static_cast<unsigned char>(code));
        unsigned char out = 0;
        cp1250::fromUnicode(shifted(ch, n), out);
        table[code] = out;
    }
    return table;
}

QString ShiftLetters(const QString& text, int n) {
    const CharCodeMap map(LetterShiftTable(n));
    return MapShowingProgress(text, [&map](QChar ch, qsizetype) { return map(ch); });
}
