#pragma once
// The look-alike transcription: every letter A to Z becomes, at random, its capital, its small
// form or a character that looks like it; every other character stays. It cannot be undone.
#include "platform/Random.h"
#include <QString>
#include <array>

// For each letter A to Z: its capital, its small form, then up to three look-alikes.
const std::array<QString, 26>& LookAlikes();

// The table as five lines joined by CR LF: the capitals, the small letters, and each letter's
// first, second and third look-alike in its column (a blank where it has fewer).
QString LookAlikeChart();

// Each character whose upper case is A to Z as one of its letter's alternatives, drawn from
// the generator; the result has the text's length.
QString HackerTranscription(const QString& text, Random& random);
