#pragma once
// The settings file AppDir + "qovrix.ini": read once at start, written whole by SaveSettings.
#include <QString>
#include <functional>

QString SettingsFilePath();
// The first-run values of the settings record: half the screen at its corner, the fixed font,
// black on white, every bar shown, the start screen, this version.
void SetFirstRunSettings();
// The first-run placement alone: half the screen's width and height at its top-left corner.
void PlaceAsAtFirstRun();
// Fills Settings from the file; a cut-short file leaves the fields it lacks cleared. A file that
// cannot be read is told, gives the first-run values and is kept (moved aside at the next save).
// False when there is no file (the first run).
bool ReadSettingsFile();
// Takes the main window's live state (once start-up applied the settings to it), stamps the
// record, hashes a password kept in clear and writes the file; 0 or the system error number.
int WriteSettings();
// Runs the save steps, then the same, with a failure shown in the error box.
void SaveSettings();
// A file kept beside the settings adds the step that writes it first with every SaveSettings;
// the step reports its own failure and never stops the save.
void addSettingsSaveStep(std::function<void()> step);
