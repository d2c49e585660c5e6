#pragma once
// The letter shift: A to Z moved along the alphabet, keeping their case.
#include "CharCodeMap.h"
#include <QString>

// Every letter A to Z (either case) moved n places on (0 to 26), wrapping after Z; every
// other character, letters with diacritics too, stays. Shifting by 26 - n undoes it. The
// main window's progress bar shows the work.
QString ShiftLetters(const QString& text, int n);
// The code table of that shift, for the ciphers that shift by several amounts at once.
CodeTable LetterShiftTable(int n);
