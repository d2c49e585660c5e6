#include "Globals.h"
#include "ProgramState.h"

SettingsRecord Settings;
QString AppVersion;
QString AppDir;
QString RunMode;
bool AlwaysOnTop = false;
TextFormatRecord CurrentFormat;
QString CurrentFile;
std::array<DocumentSlot, 6> Docs;

namespace {
const FreshState fresh([] {
    Settings = SettingsRecord{};
    AppVersion.clear();
    AppDir.clear();
    RunMode.clear();
    AlwaysOnTop = false;
    CurrentFormat = TextFormatRecord{};
    CurrentFile.clear();
    Docs = {};
});
} // namespace
