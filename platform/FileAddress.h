#pragma once
// The address of a local file: "file://" and the path, with "%", "#" and "?" percent-encoded so
// that the address names the file and nothing after it.
#include <QString>

QString fileAddress(const QString& path);
