#pragma once
// FeatherPad typing the same keys into the same page, driven as bench/startup/run drives it:
// the program started on the X display, the keys typed by xdotool, its CPU time read from /proc.
#include <QString>
#include <optional>

// The mean CPU milliseconds of one of `keys` keys typed at the page's start or end; nothing
// without an X display, FeatherPad or xdotool.
std::optional<double> featherPadKeyMs(const QString& pagePath, const QString& home, bool atEnd,
                                      int keys);
