#pragma once
// The numbers that the cipher windows read from their key boxes and write back into them, and
// those of the calculator's display.
#include <QString>
#include <optional>

// The number at the start of a text: blanks, tabs and line feeds are skipped wherever they
// stand, then a sign, digits with "." as the decimal point and an exponent (E or D), or "&H"
// or "&O" and hexadecimal or octal digits; reading stops at the first character that does
// not fit. A text with no number, or one too large for a double, reads as 0.
double ReadNumber(const QString& text);

// The number's text as the user's locale writes it: at most 15 (or the given count of)
// significant digits, no group separators, an exponent as "E+20".
QString NumberText(double value, int digits = 15);

// The number that a text written in the user's locale stands for: its decimal separator, a
// leading minus, an exponent such as "E+20", no group separators. Nothing for any other text
// and for a value beyond the double range.
std::optional<double> ReadLocaleNumber(const QString& text);
