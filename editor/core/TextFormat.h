#pragma once
// The one text format of the edit box: colour, bold, italic and font name for the whole text.
#include "platform/Rgb.h"
#include <QString>

void ApplyTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName);
