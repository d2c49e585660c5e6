#pragma once
// The one text format of the edit box: colour, bold, italic and font name for the whole text.
#include "platform/Rgb.h"
#include <QString>

void ApplyTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName);
// The format the edit box was given otherwise (by a colouring of its own), remembered as the
// current one.
void RememberTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName);
