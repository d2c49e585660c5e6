#pragma once
// The main window's picture list: 24 pictures of 16 x 16 pixels, numbered from 1, taken from
// the desktop's icon theme and drawn by the program where the theme lacks one.
#include <QIcon>

namespace icons {
constexpr int kCount = 24;
QIcon picture(int number);
// An icon of the desktop's theme by name, or its symbolic form; null when the theme lacks both.
QIcon themed(const QString& name);
} // namespace icons
