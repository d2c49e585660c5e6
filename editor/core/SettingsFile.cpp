#include "SettingsFile.h"
#include "ErrorBox.h"
#include "FileBytes.h"
#include "Globals.h"
#include "MainWindow.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include <vector>

// The record is a few kilobytes; anything far beyond is not a settings file.
constexpr qint64 kMaxSettingsBytes = 1 << 20;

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
    if (mainwindow::isLoaded()) mainwindow::parts().takeLiveState(Settings);
    Settings.LastSaved = wallclock::stampText();
    if (!Settings.LockPassword.isEmpty() && !isHashedPassword(Settings.LockPassword))
        Settings.LockPassword = hashPassword(Settings.LockPassword);
    return writeFileSafely(SettingsFilePath(), encodeSettings(Settings));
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
