#include "CipherTable.h"
#include "editor/core/RecordFields.h"
#include "editor/core/TextTransforms.h"
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
QChar symbolChar(int symbol) {
    if (symbol < 26) return QChar(u'A' + symbol);
    return QChar(std::array<char16_t, 3>{u' ', u'\r', u'\n'}[symbol - 26]);
}

// The symbol of a character, -1 for one without.
int symbolOf(QChar ch) {
    if (ch >= u'A' && ch <= u'Z') return ch.unicode() - u'A';
    if (ch == u' ') return 26;
    if (ch == u'\r') return 27;
    if (ch == u'\n') return 28;
    return -1;
}

QString randomCode(int depth, Random& random) {
    QString code(depth, u'0');
    for (QChar& digit : code)
        if (int(random.next() * 2) == 1) digit = u'1';
    return code;
}

QChar randomLetterOf(const QString& letters, Random& random) {
    return letters[qsizetype(random.next() * double(letters.size()))];
}

// The last symbol whose code holds the group, -1 for none.
int symbolOfGroup(const CipherTableRecord& table, QStringView group) {
    for (int symbol = kTableSymbols - 1; symbol >= 0; --symbol)
        if (table.Codes[symbol].contains(group)) return symbol;
    return -1;
}

QString formatted(double value, int decimals) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

bool codesAreSound(const CipherTableRecord& table) {
    for (int s = 0; s < kTableSymbols; ++s) {
        const QString& code = table.Codes[s];
        if (code.size() != table.Depth) return false;
        if (std::any_of(code.begin(), code.end(), [](QChar d) { return d != u'0' && d != u'1'; }))
            return false;
        for (int before = 0; before < s; ++before)
            if (table.Codes[before] == code) return false;
    }
    return true;
}

// Together the sets hold A to Z once each, and neither is empty.
bool letterSetsAreSound(const CipherTableRecord& table) {
    if (table.OneLetters.isEmpty() || table.ZeroLetters.isEmpty()) return false;
    QString letters = table.OneLetters + table.ZeroLetters;
    std::sort(letters.begin(), letters.end());
    return letters == QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

bool isSound(const CipherTableRecord& table) {
    return table.Depth >= 1 && table.Depth <= kMostDepth && codesAreSound(table) &&
           letterSetsAreSound(table);
}
} // namespace

QString LettersOnly(const QString& text) {
    const QString plain = RemoveDiacritics(UpperCase(text));
    QString kept;
    kept.reserve(plain.size());
    for (const QChar ch : plain)
        if (symbolOf(ch) >= 0) kept += ch;
    return kept;
}

void MakeCodes(CipherTableRecord& table, int depth, Random& random) {
    table.Depth = quint8(std::clamp(depth, kLeastDepth, kMostDepth));
    table.Codes = {};
    for (int s = 0; s < kTableSymbols; ++s) {
        QString code;
        do {
            code = randomCode(table.Depth, random);
        } while (std::find(table.Codes.begin(), table.Codes.begin() + s, code) !=
                 table.Codes.begin() + s);
        table.Codes[s] = code;
    }
}

void MakeLetterSets(CipherTableRecord& table, Random& random) {
    do {
        table.OneLetters.clear();
        table.ZeroLetters.clear();
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
            (int(random.next() * 2) == 1 ? table.OneLetters : table.ZeroLetters) += QChar(letter);
    } while (table.OneLetters.isEmpty() || table.ZeroLetters.isEmpty());
}

QString EncipherWithTable(const CipherTableRecord& table, const QString& text, Random& random) {
    QString cipher;
    cipher.reserve(text.size() * table.Depth);
    for (const QChar ch : text) {
        const int symbol = symbolOf(ch);
        if (symbol < 0) continue;
        for (const QChar digit : table.Codes[symbol])
            cipher += randomLetterOf(digit == u'0' ? table.ZeroLetters : table.OneLetters, random);
    }
    return cipher;
}

QString DecipherWithTable(const CipherTableRecord& table, const QString& text) {
    if (table.Depth == 0) return {};
    QString digits(text.size(), u'1');
    for (qsizetype i = 0; i < text.size(); ++i)
        if (table.ZeroLetters.contains(text[i])) digits[i] = u'0';
    QString plain;
    int symbol = -1;
    for (qsizetype at = 0; at < digits.size(); at += table.Depth) {
        const int found = symbolOfGroup(table, QStringView(digits).mid(at, table.Depth));
        if (found >= 0) symbol = found;
        if (symbol >= 0) plain += symbolChar(symbol);
    }
    return plain;
}

QStringList CodeListLines(const CipherTableRecord& table) {
    static const std::array<QString, 3> kOtherLabels = {"\" \"     ", "Chr(13) ", "Chr(10) "};
    QStringList lines{"Hloubka: " + QString::number(table.Depth)};
    for (int s = 0; s < kTableSymbols; ++s) {
        const QString label =
            s < 26 ? QString(symbolChar(s)) + QString(7, u' ') : kOtherLabels[s - 26];
        lines << label + table.Codes[s];
    }
    return lines;
}

QStringList LetterSetLines(const CipherTableRecord& table) {
    QStringList lines;
    for (const QChar letter : table.ZeroLetters)
        lines << "0 : " + QString(letter);
    lines << "-----";
    for (const QChar letter : table.OneLetters)
        lines << "1 : " + QString(letter);
    return lines;
}

QString BalanceFigures(const CipherTableRecord& table) {
    double ones = 0;
    double zeros = 0;
    for (const QString& code : table.Codes) {
        ones += double(code.count(u'1'));
        zeros += double(code.count(u'0'));
    }
    const double a = std::abs(ones / zeros - 1) + 1;
    const double b =
        std::abs(double(table.OneLetters.size()) / double(table.ZeroLetters.size()) - 1) + 1;
    return "Koeficient A:" + formatted(a, 5) + " Koeficient B:" + formatted(b, 5) +
           " Celkem:" + formatted(a * b, 9);
}

QByteArray EncodeTable(const CipherTableRecord& table) {
    RecordWriter writer;
    for (const QString& code : table.Codes)
        writer.string(code);
    writer.uint8(std::uint8_t(table.Depth));
    writer.string(table.OneLetters);
    writer.string(table.ZeroLetters);
    writer.string(table.TableNote);
    return writer.bytes;
}

std::optional<CipherTableRecord> DecodeTable(const QByteArray& bytes) {
    RecordReader reader(bytes);
    CipherTableRecord table;
    for (QString& code : table.Codes)
        reader.string(code);
    std::uint8_t depth = 0;
    reader.uint8(depth);
    reader.string(table.OneLetters);
    reader.string(table.ZeroLetters);
    reader.string(table.TableNote);
    // Any count past the end fails the whole read.
    if (reader.failed()) return std::nullopt;
    table.Depth = depth;
    if (!isSound(table)) return std::nullopt;
    return table;
}
