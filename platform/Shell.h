#pragma once
// Handing a file to the desktop's default program for its type.
#include <QString>
#include <functional>

// False when the desktop could not open it.
bool openWithDefaultProgram(const QString& path);
// Tests record instead of opening; an empty hook restores the desktop.
void setOpenWithDefaultProgramHook(std::function<bool(const QString& path)> hook);
