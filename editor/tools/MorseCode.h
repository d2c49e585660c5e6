#pragma once
// Morse code of a code-page text: each sign as dots and dashes ended by "/", so a blank adds
// one more "/" and words stand between "//". Signs without a code pass unchanged.
#include <QString>

// Never fails; "" gives "". Letters count in upper case and without Czech diacritics, and a
// C followed by H is the one sign CH.
QString TextToMorse(const QString& text);
