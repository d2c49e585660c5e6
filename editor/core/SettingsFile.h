#pragma once
// The settings file AppDir + "qovrix.ini": read once at start, written whole by SaveSettings.
#include <QString>
#include <functional>

QString SettingsFilePath();
// Fills Settings from the file; a cut-short file leaves the fields it lacks cleared.
void ReadSettingsFile();
// Takes the main window's live state (once start-up applied the settings to it), stamps the
// record, hashes a password kept in clear and writes the file; 0 or the system error number.
int WriteSettings();
// Runs the save steps, then the same, with a failure shown in the error box.
void SaveSettings();
// A file kept beside the settings adds the step that writes it first with every SaveSettings;
// the step reports its own failure and never stops the save.
void addSettingsSaveStep(std::function<void()> step);
