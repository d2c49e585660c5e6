#pragma once
// Ending the program at once, without the other windows' closing steps, and starting another
// instance of it.
#include <QString>
#include <functional>

void EndProgram();
// Starts this very program again by its exact path, without a shell, in the given folder;
// false when it could not be started.
bool StartAnotherInstance(const QString& folder);

// Tests replace these so that the test process goes on alone; an empty hook restores them.
void setEndProgramHook(std::function<void()> hook);
void setStartInstanceHook(std::function<bool(const QString& program, const QString& folder)> hook);
