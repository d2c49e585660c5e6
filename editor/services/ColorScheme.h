#pragma once
// The editor's colouring scheme: the rules the colouring pass applies and the options it
// reads. It lives outside the manager window, so releasing or closing that window never
// loses it and the next settings save never writes an empty scheme over default.qcd.
#include "platform/Rgb.h"
#include <QList>
#include <QString>

struct ColorRule {
    Rgb colour = 0;
    QString start; // the text that opens a span
    QString end;   // the text that closes it
    bool operator==(const ColorRule&) const = default;
};

struct ColorScheme {
    Rgb textColour = 0x000000; // default text colour
    Rgb backColour = 0xFFFFFF; // default background
    QString description;
    QString author;
    QList<ColorRule> rules;     // in list order, top row first
    bool differCase = false;    // "Rozlišuj velké/malé": compare case-sensitively
    bool selectionOnly = false; // "Výběr": colour only the selection
    QString currentFile;        // last loaded or saved file, "" when none
};

// The one scheme of the program.
ColorScheme& colorScheme();
