#pragma once
// The editor's start-up: splash, version, program folder, settings, autosaved documents and
// the command line (the program's arguments joined by blanks).
#include <QString>

// The per-user program folder ($XDG_DATA_HOME/qovrixzul/), created with mode 0700.
QString ProgramFolder();
QString ProgramVersion();
void Main(const QString& arguments);
