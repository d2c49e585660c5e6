#pragma once
// The numbers that the cipher windows read from their key boxes and write back into them.
#include <QString>

// The number at the start of a text: blanks, tabs and line feeds are skipped wherever they
// stand, then a sign, digits with "." as the decimal point and an exponent (E or D), or "&H"
// or "&O" and hexadecimal or octal digits; reading stops at the first character that does
// not fit. A text with no number, or one too large for a double, reads as 0.
double ReadNumber(const QString& text);

// The number's text as the user's locale writes it: at most 15 significant digits, no group
// separators, an exponent as "E+20".
QString NumberText(double value);
