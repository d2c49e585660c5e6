#pragma once
// The size of the edit box's text and the DOS look, with the menu items and the settings
// window that follow them.

// Sizes other than 8, 10, 12, 14, 17 and 24 become 8; the size items and the settings
// window's size list follow.
void SetFontSize(int size);
// Light grey on black in a plain window of 9210 x 6675 twips.
void ApplyDosLook();
