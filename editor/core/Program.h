#pragma once
// Ending the program at once, without the other windows' closing steps, and starting another
// instance of it.
#include <QString>
#include <functional>

void EndProgram();
// Ends the process at once, from wherever it stands (start-up, a dialog's own loop): the end
// of a session cannot wait for the windows to unwind.
void EndProcessNow();
// Whether EndProcessNow was called; a test's hook lets the process go on.
bool ProcessEnding();
// Starts this very program again by its exact path, without a shell, in the given folder;
// false when it could not be started.
bool StartAnotherInstance(const QString& folder);

// Tests replace these so that the test process goes on alone (the end hook serves both ends);
// an empty hook restores them.
void setEndProgramHook(std::function<void()> hook);
void setStartInstanceHook(std::function<bool(const QString& program, const QString& folder)> hook);
