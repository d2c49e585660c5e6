#pragma once
// The steps that keep the user's data when the program ends: the exit and the end of the
// desktop session share them. Each step runs whatever became of the others.
#include "Autosave.h"
#include <functional>

// What the windows' own steps (the notes) could not keep.
struct WindowDataOutcome {
    QStringList failed; // files that could not be written
    QStringList cut;    // what was kept only in part, a sentence each
};

struct ClosingReport {
    AutosaveOutcome documents;
    int settingsError = 0; // the settings file's write, where the step ran
    WindowDataOutcome windowData;
    // What could not be kept, for the closing message; "" when everything was.
    QString text() const;
};

// A window whose data must outlive it adds the step that writes that data while the window
// is loaded; the step never asks anything and says what it could not keep.
void addClosingStep(std::function<WindowDataOutcome()> step);

// Writes the autosave files from the main window's documents, then runs the windows' steps.
ClosingReport KeepDocuments();
// The settings file (without its error box), the autosave files and the windows' steps.
ClosingReport KeepAllData();
