#pragma once
// The program-wide state that every window reads.
#include "SettingsRecord.h"
#include "platform/Rgb.h"
#include <QString>
#include <array>

struct DocumentSlot {
    QString DocText;
    QString DocPath; // "" when never saved
    bool DocModified = false;
    std::int32_t DocSelStart = 0;
};

struct TextFormatRecord {
    Rgb FormatColor = 0;
    bool FormatBold = false;
    bool FormatItalic = false;
    QString FormatFontName;
};

extern SettingsRecord Settings;
extern QString AppVersion; // major "." minor "." revision "b CZ"
extern QString AppDir;     // the per-user program folder, ending in "/"
extern QString RunMode;    // "", "C", "P" or "B"
extern bool AlwaysOnTop;
extern TextFormatRecord CurrentFormat;
extern QString CurrentFile;
extern std::array<DocumentSlot, 6> Docs; // slots 1 to 5; 0 unused

// The largest document and autosave file the program reads.
constexpr qint64 kMaxDocumentBytes = 1442401;
