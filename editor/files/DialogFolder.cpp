#include "DialogFolder.h"
#include "Otevri.h"
#include "Uloz.h"
#include "editor/core/FileDialogs.h"
#include "platform/Windows.h"

void ChooseDialogFolder(QWidget* owner) {
    const QString folder = ShowFolderDialog("Vyberte složku a stisněte OK.", owner);
    if (folder.isEmpty()) return;
    windows::get<Uloz>().setFolder(folder);
    windows::get<Otevri>().setFolder(folder);
}
