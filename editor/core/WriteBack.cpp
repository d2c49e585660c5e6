#include "WriteBack.h"
#include "MainWindow.h"
#include "platform/RichTextBox.h"

using mainwindow::editBox;

QString SelectedText() {
    return editBox().SelText();
}

void ReplaceSelection(const QString& text) {
    editBox().setSelText(text);
}

void InsertAtSelectionStart(const QString& text) {
    RichTextBox& box = editBox();
    box.setSelLength(0);
    box.setSelText(text);
}

void ReplaceWholeText(const QString& text, int selStart, int selLength) {
    RichTextBox& box = editBox();
    box.setText(text);
    box.setSelStart(selStart);
    box.setSelLength(selLength);
}

void RewriteWholeText(const QString& text) {
    RichTextBox& box = editBox();
    UndoGroup step(box);
    box.setSelStart(0);
    box.setSelLength(box.TextLength());
    box.setSelText(text);
    box.setSelStart(0);
}

void FormatRange(int start, int length, Rgb colour, const QString& fontName) {
    RichTextBox& box = editBox();
    const int userStart = box.SelStart();
    const int userLength = box.SelLength();
    box.setSelStart(start);
    box.setSelLength(length);
    box.setSelColor(colour);
    box.setSelFontName(fontName);
    box.setSelStart(userStart);
    box.setSelLength(userLength);
}
