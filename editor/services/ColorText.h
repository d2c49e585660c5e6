#pragma once
// The text form of a colour: "#" and two upper-case hexadecimal digits each for red, green
// and blue, as the colour-definition files and the HTML dialogs write it.
#include "platform/RichTextBox.h"
#include <QString>

// Seven characters for colours 0 to &HFFFFFF. A value outside that range, taken as a signed
// 32-bit number, gives a longer text that is no colour text (&H1000000 gives "#0000100").
QString ColorToHex(Rgb colour);
// Characters 2-3, 4-5 and 6-7 as red, green and blue, the first character unread; a part that
// is missing or does not start with a hexadecimal digit counts 0, so any text gives a colour.
Rgb HexToColor(const QString& text);
