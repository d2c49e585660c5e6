#pragma once
// The texts that the Insert menu writes at the caret.
#include <QString>
#include <functional>

// The next number in [0, 1) of a random generator.
using RandomDraw = std::function<double()>;

// A double quote, the name, a double quote, " <", the e-mail, ">"; both as stored.
QString MailAddressLine(const QString& userName, const QString& userEmail);

// A capital and 9 to 49 letters; one time in four a letter ends a word, which then gets a
// blank, one time in four with a comma before it; ". ", "? " or "! " at the end.
QString RandomSentence(const RandomDraw& draw);
// 2 to 10 small letters and a blank.
QString RandomWord(const RandomDraw& draw);
// Two words of 2 to 10 letters, each starting with a capital and followed by a blank.
QString RandomName(const RandomDraw& draw);
