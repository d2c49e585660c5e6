#pragma once
// The case mask: a word of the letters U, L, R, I and P laid over a text, repeated as often as
// needed; each letter says what becomes of the character under it.
#include <QString>

// U upper case, L lower case, R a random case, I the case inverted, P unchanged; every
// character uses up one mask letter, whether it has a case or not. An empty mask changes
// nothing. The result has the text's length.
QString MaskCase(const QString& text, const QString& mask);

// What the mask box keeps of a typed text: in upper case, the mask letters only.
QString CleanMask(const QString& typed);
