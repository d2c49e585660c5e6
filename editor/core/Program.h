#pragma once
// Ending the program at once, without the other windows' closing steps.
#include <functional>

void EndProgram();
// Tests replace the ending so that the test process goes on; an empty hook restores it.
void setEndProgramHook(std::function<void()> hook);
