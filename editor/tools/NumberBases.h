#pragma once
// Whole numbers as base-2 text and as Roman numerals, for the bit rotation, the character table
// and the number-base converter.
#include <QString>
#include <cstdint>
#include <optional>

// The base-2 digits of n, most significant first, without leading zeros; "0" for n <= 0.
QString DecToBin(std::int64_t n);

// The value of base-2 text, its last character the lowest digit; every character but "1"
// counts as a 0 digit and "" reads as 0. Nothing for a value of 2^31 or more.
std::optional<int> BinToDec(const QString& text);
// The same for unsigned 32-bit values: nothing for 2^32 or more.
std::optional<std::uint32_t> BinToUnsigned(const QString& text);

// The additive Roman form of n, without subtractive pairs (4 is IIII, 1999 MDCCCCLXXXXVIIII);
// "0" for n <= 0. A value in the millions is a long run of "M", so the event loop runs every
// few thousand letters; while one conversion runs another gives nothing, and so does an n of
// 2^32 or more.
std::optional<QString> ToRoman(std::int64_t n);
