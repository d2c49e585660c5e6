#include "TextFormat.h"
#include "Globals.h"
#include "MainWindow.h"
#include "platform/RichTextBox.h"

void ApplyTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName) {
    mainwindow::editBox().setTextFormat(colour, bold, italic, fontName);
    RememberTextFormat(colour, bold, italic, fontName);
}

void RememberTextFormat(Rgb colour, bool bold, bool italic, const QString& fontName) {
    CurrentFormat.FormatColor = colour;
    CurrentFormat.FormatBold = bold;
    CurrentFormat.FormatItalic = italic;
    CurrentFormat.FormatFontName = fontName;
}
