#pragma once
// The four ways a dialog or tool writes into the main window's edit box. Text that the code
// page lacks reaches the document as "?" (the edit box fits every text written into it).
// Each is one edit at most, so one undo step; a command that writes several times groups
// them with an UndoGroup (RichTextBox.h).
#include "platform/Rgb.h"
#include <QString>

// The edit box's selected text, "" when nothing is selected; what a wrapping dialog wraps.
QString SelectedText();
// The selection is replaced by the text; with nothing selected the text goes in at the caret.
// The caret ends after the text with nothing selected.
void ReplaceSelection(const QString& text);
// The selection collapses to its start and the text goes in there; what was selected stays
// after it, no longer selected.
void InsertAtSelectionStart(const QString& text);
// The whole document becomes the text, then the given part of it is selected. Like every
// assignment of the edit box's Text, it empties the undo history.
void ReplaceWholeText(const QString& text, int selStart, int selLength);
// The whole document becomes the text as one undo step, so the former text can be had back;
// the caret goes to the start.
void RewriteWholeText(const QString& text);
// Colour and font of a range; the user's selection and the text stay as they were.
void FormatRange(int start, int length, Rgb colour, const QString& fontName);
