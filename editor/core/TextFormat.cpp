#include "TextFormat.h"
#include "Globals.h"
#include "MainWindow.h"
#include "platform/RichTextBox.h"

void ApplyTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName) {
    RichTextBox& box = mainwindow::editBox();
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
