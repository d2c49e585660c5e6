#pragma once
// Printing the edit box's selection, or its whole text when nothing is selected, as running
// text in the box's font, after the print dialog.
void PrintText();
