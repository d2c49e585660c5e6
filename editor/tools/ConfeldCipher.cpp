#include "ConfeldCipher.h"
#include "KeyNumber.h"
#include "ShiftKodCipher.h"
#include "platform/Cp1250.h"
#include <cmath>

namespace {
// The code tables of the ten digits, forwards or backwards.
std::array<CodeTable, 10> digitTables(int direction) {
    std::array<CodeTable, 10> tables;
    for (int digit = 0; digit < 10; ++digit)
        tables[digit] = LetterShiftTable(direction > 0 ? digit : 26 - digit);
    return tables;
}

int digitOf(QChar ch) {
    return ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : 0;
}

QString shiftedByKey(const QString& text, const QString& key, int direction) {
    const std::array<CodeTable, 10> tables = digitTables(direction);
    return MapShowingProgress(text, [&](QChar ch, qsizetype i) {
        const int digit = key.isEmpty() ? 0 : digitOf(key[i % key.size()]);
        unsigned char code = '?';
        cp1250::fromUnicode(ch, code);
        return cp1250::toUnicode(tables[digit][code]);
    });
}
} // namespace

QString CronfeldEncrypt(const QString& text, const QString& key) {
    return shiftedByKey(text, key, 1);
}

QString CronfeldDecrypt(const QString& text, const QString& key) {
    return shiftedByKey(text, key, -1);
}

QString WholeKeyText(const QString& typed) {
    return NumberText(std::floor(ReadNumber(typed.trimmed())));
}
