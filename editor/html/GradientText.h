#pragma once
// Text coloured with a linear gradient of FONT elements, unit by unit: each character, or each
// line of CR LF separated text.
#include "platform/Rgb.h"
#include <QString>

// The colour `step` steps of `steps` on from `from` towards `to`, each channel rounded half to
// even; steps must be at least 1.
Rgb BlendColour(Rgb from, Rgb to, int step, int steps);

// Every unit opened by the run of the colour before it; neighbouring units of the same colour
// share one run. Per line the CR LF between two lines stays whole and no line end is added.
// An empty text gives "".
QString ColorFadeText(const QString& text, Rgb from, Rgb to, bool perLine);
