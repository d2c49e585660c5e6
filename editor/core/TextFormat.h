#pragma once
// The one text format of the edit box: colour, bold, italic and font name for the whole text,
// and the size of the selection.
#include "platform/RichTextBox.h"
#include <QString>

void ApplyTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName);
// Sizes other than 8, 10, 12, 14, 17 and 24 become 8.
void SetFontSize(int size);
