#include "WriteBack.h"
#include "editor/main/MainForm.h"
#include "platform/Windows.h"

namespace {
RichTextBox& editBox() {
    return *windows::get<MainForm>().Text1;
}
} // namespace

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
