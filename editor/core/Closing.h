#pragma once
// The steps that keep the user's data when the program ends: the exit and the end of the
// desktop session share them. Each step runs whatever became of the others.
#include "Autosave.h"

struct ClosingReport {
    AutosaveOutcome documents;
    int settingsError = 0; // the settings file's write, where the step ran
    // What could not be kept, for the closing message; "" when everything was.
    QString text() const;
};

// Writes the autosave files from the main window's documents.
ClosingReport KeepDocuments();
// The settings file (without its error box) and the autosave files.
ClosingReport KeepAllData();
