#pragma once
// The forward text search of the find and replace dialogs and the quick search. Positions
// count from 1, 0 meaning no match; a search never wraps to the start. Without regard to case
// both texts are compared in the code page's upper case, which keeps every position.
#include <QString>

class RichTextBox;

// The first occurrence of the needle starting at or after position from; an empty needle is
// found at from while from lies inside the text.
int FindForward(const QString& text, const QString& needle, int from, bool matchCase = true);

// Every occurrence of find, taken from left to right without overlap, by the replacement.
// An empty find replaces nothing.
QString ReplaceAll(const QString& text, const QString& find, const QString& replacement,
                   bool matchCase = true);

// The stepping both dialogs share: each step searches the edit box's current text from one
// character after the last match's start and selects the match, while it begins in the range.
struct ForwardSearch {
    int SearchPos = 0; // where the last match began, 0 before the first step
    int RangeEnd = 0;  // 0-based index just behind the searched range
    int FoundCount = 0;

    // The range is the selection, or the whole text; nothing found yet.
    void start(const RichTextBox& box, bool selectionOnly);
    // False when nothing more lies in the range; nothing is selected or counted then.
    bool step(RichTextBox& box, const QString& needle, bool matchCase);
};
