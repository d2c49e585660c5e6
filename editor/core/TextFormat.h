#pragma once
// The one text format of the edit box: colour, bold, italic and font name for the whole text,
// and the size of the selection.
#include "platform/RichTextBox.h"
#include <QString>

void ApplyTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName);
// Sizes other than 8, 10, 12, 14, 17 and 24 become 8; the size items and the settings
// window's size list follow.
void SetFontSize(int size);
// Light grey on black in a plain window of 9210 x 6675 twips.
void ApplyDosLook();
