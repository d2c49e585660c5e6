/*
 * Converts between Windows-1250 bytes and QChar and changes letter case within that code page.
 * Decoding indexes kToUnicode directly; the opposite direction and the case functions use Tables,
 * which buildTables derives from kToUnicode on first use and which stays constant afterwards.
 * fromUnicode is the shared test of whether the page has a character: encode and fit put "?" where
 * it fails, while toUpper and toLower hand the character back as it was.
 */
#include "Cp1250.h"
#include <array>

namespace cp1250 {
namespace {

// Byte to Unicode; the five bytes that the code page leaves undefined map to U+0081 and so on.
constexpr std::array<char16_t, 256> kToUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B,
    0x000C, 0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F, 0x20AC, 0x0081, 0x201A, 0x0083,
    0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A,
    0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB,
    0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103,
    0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171,
    0x00FC, 0x00FD, 0x0163, 0x02D9,
};

struct Tables {
    std::array<unsigned char, 0x10000> fromUnicode{}; // 0 where the code page lacks it
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    std::array<bool, 256> isLower{};
};

// Case pairs come from the fixed table: a letter has a partner only when the partner is a
// code-page character too (so ß and µ stay as they are).
Tables buildTables() {
    Tables t;
    // The reverse map must be complete before the second loop, which looks up case partners in it.
    // Counting down would let the lowest byte win if two bytes shared a character.
    for (int b = 255; b >= 0; --b)
        t.fromUnicode[kToUnicode[b]] = static_cast<unsigned char>(b);
    for (int b = 0; b < 256; ++b) {
        const QChar ch(kToUnicode[b]);
        // A byte starts as its own partner and changes if the other case has a byte too: 0xE8 is
        // U+010D, whose upper case U+010C is byte 0xC8, so upper[0xE8] becomes 0xC8.
        t.upper[b] = t.lower[b] = static_cast<unsigned char>(b);
        // Taken from Unicode, not from the pairs: ß counts as lower case although upper maps it to
        // itself.
        t.isLower[b] = ch.isLower();
        const char16_t up = ch.toUpper().unicode();
        const char16_t low = ch.toLower().unicode();
        if (up != ch.unicode() && t.fromUnicode[up] != 0) t.upper[b] = t.fromUnicode[up];
        if (low != ch.unicode() && t.fromUnicode[low] != 0) t.lower[b] = t.fromUnicode[low];
    }
    return t;
}

const Tables& tables() {
    // Built at the first call; C++ guarantees that a local static is initialised once even when
    // threads race for it.
    static const Tables t = buildTables();
    return t;
}

unsigned char byteOf(QChar ch) {
    unsigned char b = 0;
    return fromUnicode(ch, b) ? b : static_cast<unsigned char>('?');
}

} // namespace

QChar toUnicode(unsigned char byte) {
    return QChar(kToUnicode[byte]);
}

bool fromUnicode(QChar ch, unsigned char& byte) {
    // U+0000 has byte 0, the same value that marks a character as absent in the table, so it is
    // answered before the lookup.
    if (ch.unicode() == 0) {
        byte = 0;
        return true;
    }
    // A char16_t cannot exceed 0xFFFF, so the index fits the 0x10000 entries. On failure byte
    // keeps the caller's value.
    const unsigned char b = tables().fromUnicode[ch.unicode()];
    if (b == 0) return false;
    byte = b;
    return true;
}

QString decode(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    // The text is uninitialised until this loop has filled it. The cast matters where char is
    // signed: byte 0xE8 would otherwise become index -24.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(kToUnicode[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray encode(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(byteOf(text[i]));
    return bytes;
}

// A character beyond the 16-bit range (a surrogate pair) is one character and one "?".
QString fit(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Stepping to the low half leaves one unit to convert, and a surrogate has no byte, so
        // byteOf gives "?".
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        result += toUnicode(byteOf(text[i]));
    }
    return result;
}

QChar toUpper(QChar ch) {
    unsigned char b = 0;
    return fromUnicode(ch, b) ? toUnicode(tables().upper[b]) : ch;
}

QChar toLower(QChar ch) {
    unsigned char b = 0;
    return fromUnicode(ch, b) ? toUnicode(tables().lower[b]) : ch;
}

bool isLower(QChar ch) {
    unsigned char b = 0;
    return fromUnicode(ch, b) && tables().isLower[b];
}

QString toUpper(const QString& text) {
    QString result = text;
    // Going character by character keeps the length, so ß does not grow into "SS" as it would with
    // QString::toUpper.
    for (QChar& ch : result)
        ch = toUpper(ch);
    return result;
}

QString toLower(const QString& text) {
    QString result = text;
    for (QChar& ch : result)
        ch = toLower(ch);
    return result;
}

} // namespace cp1250
