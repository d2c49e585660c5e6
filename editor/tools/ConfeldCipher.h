#pragma once
// The digit-key cipher: the key's digits laid over the text again and again, each letter A to
// Z moved along the alphabet by the digit over it. Every character, letter or not, takes up
// one digit; a key character that is no digit counts as 0, and so does an empty key. The main
// window's progress bar shows the work.
#include <QString>

QString CronfeldEncrypt(const QString& text, const QString& key);
QString CronfeldDecrypt(const QString& text, const QString& key);

// What the key box shows for a typed text: the largest whole number not above the number read
// from it, in the user's locale ("0" when it holds none).
QString WholeKeyText(const QString& typed);
