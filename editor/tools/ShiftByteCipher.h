#pragma once
// The bit rotation: the eight bits of every character's code rotated to the left.
#include <QString>

// Each code's eight base-2 digits rotated left by n places (0 to 8); rotating by n and then
// by 8 - n restores the text, and the codes 0 and 255 stay.
QString RotateCharBits(const QString& text, int n);
