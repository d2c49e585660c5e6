#pragma once
// Whole numbers as base-2 text, for the bit rotation and the number-base converter.
#include <QString>
#include <optional>

// The base-2 digits of n, most significant first, without leading zeros; "0" for n <= 0.
QString DecToBin(int n);

// The value of base-2 text, its last character the lowest digit; every character but "1"
// counts as a 0 digit and "" reads as 0. Nothing for a value of 2^31 or more.
std::optional<int> BinToDec(const QString& text);
