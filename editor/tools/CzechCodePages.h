#pragma once
// The Czech accented letters in five 8-bit code pages, and a text's letters re-encoded from one
// of them to another.
#include <QString>
#include <array>

// The code pages in the order the conversion window offers them, numbered from 1.
enum class CzechCodePage { Dos852 = 1, Windows1250, Kamenicky, Koi8Cs, MacCe };
inline constexpr int kCzechCodePages = 5;

// The codes of á č ď é ě í ň ó ř š ť ú ů ý ž, then of their capitals in the same order.
using CzechLetters = std::array<unsigned char, 30>;
const CzechLetters& CzechLettersOf(CzechCodePage page);

// Every code of one of the source page's letters becomes the same letter's code in the target
// page; every other code, NUL included, stays.
QString ConvertCzechLetters(const QString& text, CzechCodePage from, CzechCodePage to);
