#include "Globals.h"

SettingsRecord Settings;
QString AppVersion;
QString AppDir;
QString RunMode;
bool AlwaysOnTop = false;
TextFormatRecord CurrentFormat;
QString CurrentFile;
std::array<DocumentSlot, 6> Docs;
std::array<bool, 6> AutosaveTooLong;

QString AutosavePath(int slot) {
    return AppDir + "autosave_qovrix_zul" + QString::number(slot) + ".txt";
}
