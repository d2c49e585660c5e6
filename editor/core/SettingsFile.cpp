#include "SettingsFile.h"
#include "ErrorBox.h"
#include "FileBytes.h"
#include "Globals.h"
#include "editor/main/MainForm.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"
#include <cmath>

namespace {

// The record is a few kilobytes; anything far beyond is not a settings file.
constexpr qint64 kMaxSettingsBytes = 1 << 20;

// The edit box's selection format; a mixed value keeps what the record held.
void takeTextFormat(const RichTextBox& box) {
    if (auto name = box.SelFontName()) Settings.TextFontName = *name;
    if (auto colour = box.SelColor()) Settings.TextColor = static_cast<std::int32_t>(*colour);
    Settings.TextBackColor = static_cast<std::int32_t>(box.BackColor());
    if (auto size = box.SelFontSize()) {
        const double whole = std::nearbyint(*size);
        if (whole >= 0 && whole <= 255) Settings.TextFontSize = static_cast<std::uint8_t>(whole);
    }
    if (auto bold = box.SelBold()) Settings.TextBold = *bold;
    if (auto italic = box.SelItalic()) Settings.TextItalic = *italic;
}

void takeLiveState(const MainForm& main) {
    Settings.ShowToolbar = main.Toolbar1->isVisibleTo(&main);
    Settings.ShowStatusBar = main.Bar1->isVisibleTo(&main);
    Settings.ShowFileTabs = main.FileTab->isVisibleTo(&main);
    Settings.MainWidth = main.Width();
    Settings.MainHeight = main.Height();
    Settings.MainLeft = main.Left();
    Settings.MainTop = main.Top();
    Settings.MainOnTop = AlwaysOnTop;
    Settings.MainWindowState = main.WindowState();
    takeTextFormat(*main.Text1);
}

} // namespace

QString SettingsFilePath() {
    return AppDir + "qovrix.ini";
}

void ReadSettingsFile() {
    const FileRead read = readFileBounded(SettingsFilePath(), kMaxSettingsBytes);
    Settings = decodeSettings(read.bytes);
    if (read.ok() || read.outcome == ReadOutcome::Missing) return;
    const QString problem =
        read.outcome == ReadOutcome::TooLarge ? " je příliš velký!" : " nelze přečíst!";
    prompts::msgBox("Soubor " + SettingsFilePath() + problem + "\r\nDefaultuji Konfiguraci",
                    "Qovrix Zul", prompts::Buttons::Ok, prompts::Icon::Exclamation);
}

int WriteSettings() {
    if (windows::isLoaded<MainForm>()) {
        const MainForm& main = windows::get<MainForm>();
        if (main.settingsApplied) takeLiveState(main);
    }
    Settings.LastSaved = wallclock::stampText();
    if (!Settings.LockPassword.isEmpty() && !isHashedPassword(Settings.LockPassword))
        Settings.LockPassword = hashPassword(Settings.LockPassword);
    return writeFileSafely(SettingsFilePath(), encodeSettings(Settings));
}

void SaveSettings() {
    if (const int error = WriteSettings()) ShowSystemError(error, "SaveSettings");
}
