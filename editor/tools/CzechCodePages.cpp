#include "CzechCodePages.h"
#include "CharCodeMap.h"

namespace {
// Each row from the code page's published table.
constexpr std::array<CzechLetters, kCzechCodePages> kLetters = {{
    // 852 (DOS)
    {160, 159, 212, 130, 216, 161, 229, 162, 253, 231, 156, 163, 133, 236, 167,
     181, 172, 210, 144, 183, 214, 213, 224, 252, 230, 155, 233, 222, 237, 166},
    // Windows 1250
    {225, 232, 239, 233, 236, 237, 242, 243, 248, 154, 157, 250, 249, 253, 158,
     193, 200, 207, 201, 204, 205, 210, 211, 216, 138, 141, 218, 217, 221, 142},
    // Kamenických
    {160, 135, 131, 130, 136, 161, 164, 162, 169, 168, 159, 163, 150, 152, 145,
     143, 128, 133, 144, 137, 139, 165, 149, 158, 155, 134, 151, 166, 157, 146},
    // KOI8CS
    {193, 195, 196, 215, 197, 201, 206, 207, 210, 211, 212, 213, 202, 217, 218,
     225, 227, 228, 247, 229, 233, 238, 239, 242, 243, 244, 245, 234, 249, 250},
    // MAC
    {135, 139, 147, 142, 158, 146, 203, 151, 222, 228, 233, 156, 243, 249, 236,
     231, 137, 145, 131, 157, 234, 197, 238, 219, 225, 232, 242, 241, 248, 235},
}};
} // namespace

const CzechLetters& CzechLettersOf(CzechCodePage page) {
    return kLetters[static_cast<int>(page) - 1];
}

QString ConvertCzechLetters(const QString& text, CzechCodePage from, CzechCodePage to) {
    CodeTable table;
    for (int code = 0; code < 256; ++code)
        table[code] = static_cast<unsigned char>(code);
    const CzechLetters& source = CzechLettersOf(from);
    const CzechLetters& target = CzechLettersOf(to);
    for (std::size_t i = 0; i < source.size(); ++i)
        table[source[i]] = target[i];
    return CharCodeMap(table).apply(text);
}
