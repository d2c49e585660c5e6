#include "SettingsFile.h"
#include "ErrorBox.h"
#include "FileBytes.h"
#include "Globals.h"
#include "MainWindow.h"
#include "OwnFiles.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/Screen.h"
#include <cmath>
#include <vector>

// The record is a few kilobytes; anything far beyond is not a settings file.
constexpr qint64 kMaxSettingsBytes = 1 << 20;

QString SettingsFilePath() {
    return AppDir + "qovrix.ini";
}

void SetFirstRunSettings() {
    Settings.TextFontName = "Courier New CE";
    Settings.LastVersion = AppVersion;
    Settings.ShowToolbar = Settings.ShowStatusBar = Settings.ShowFileTabs = true;
    Settings.ShowStartScreen = true;
    Settings.SnapDistance = 240;
    Settings.TextColor = 0x000000;
    Settings.TextBackColor = 0xFFFFFF;
    PlaceAsAtFirstRun();
}

void PlaceAsAtFirstRun() {
    Settings.MainWidth = static_cast<std::int32_t>(std::nearbyint(screen::widthTwips() / 2.0));
    Settings.MainHeight = static_cast<std::int32_t>(std::nearbyint(screen::heightTwips() / 2.0));
    Settings.MainLeft = 0;
    Settings.MainTop = 0;
}

bool ReadSettingsFile() {
    const QString path = SettingsFilePath();
    const FileRead read = readFileBounded(path, kMaxSettingsBytes);
    Settings = decodeSettings(read.bytes);
    if (read.outcome == ReadOutcome::Missing) return false;
    if (read.ok()) return true;
    SetFirstRunSettings();
    KeepUnreadable(path);
    prompts::msgBox(unreadableFileText(path, read, "konfiguraci") + "\r\nDefaultuji Konfiguraci. " +
                        KeptUnreadableText(path),
                    "Qovrix Zul", prompts::Buttons::Ok, prompts::Icon::Exclamation);
    return true;
}

int WriteSettings() {
    if (mainwindow::isLoaded()) mainwindow::parts().takeLiveState(Settings);
    Settings.LastSaved = wallclock::stampText();
    if (!Settings.LockPassword.isEmpty() && !isHashedPassword(Settings.LockPassword))
        Settings.LockPassword = hashPassword(Settings.LockPassword);
    return writeOwnFile(SettingsFilePath(), encodeSettings(Settings));
}

namespace {
std::vector<std::function<void()>>& saveSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
} // namespace

void addSettingsSaveStep(std::function<void()> step) {
    saveSteps().push_back(std::move(step));
}

void SaveSettings() {
    for (const auto& step : saveSteps())
        step();
    if (const int error = WriteSettings()) ShowSystemError(error, "SaveSettings");
}
