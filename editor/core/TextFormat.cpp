#include "TextFormat.h"
#include "Globals.h"
#include "MainForm.h"
#include "platform/Windows.h"

void ApplyTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName) {
    RichTextBox& box = *windows::get<MainForm>().Text1;
    const int start = box.SelStart();
    const int length = box.SelLength();
    box.setSelStart(0);
    box.setSelLength(box.TextLength());
    box.setSelColor(colour);
    box.setSelBold(bold);
    box.setSelItalic(italic);
    CurrentFormat.FormatColor = colour;
    CurrentFormat.FormatBold = bold;
    CurrentFormat.FormatItalic = italic;
    box.setSelFontName(fontName);
    CurrentFormat.FormatFontName = fontName;
    box.setSelStart(start);
    box.setSelLength(length);
}

void SetFontSize(int size) {
    static constexpr int kSizes[] = {8, 10, 12, 14, 17, 24};
    const bool listed = std::find(std::begin(kSizes), std::end(kSizes), size) != std::end(kSizes);
    windows::get<MainForm>().Text1->setSelFontSize(listed ? size : 8);
}
