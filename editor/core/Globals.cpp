#include "Globals.h"

SettingsRecord Settings;
QString AppVersion;
QString AppDir;
QString RunMode;
bool AlwaysOnTop = false;
TextFormatRecord CurrentFormat;
QString CurrentFile;
std::array<DocumentSlot, 6> Docs;
