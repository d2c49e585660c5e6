#include "FileDialogs.h"
#include "Globals.h"
#include "editor/files/Otevri.h"
#include "PathHelpers.h"
#include "editor/files/Uloz.h"
#include "platform/Prompts.h"
#include "platform/Windows.h"
#include <QDir>

namespace {

using Kind = prompts::FileDialog::Kind;

QString initialFolder() {
    return CurrentFile.isEmpty() ? QString() : SplitPath(CurrentFile, 1);
}

// An absolute path, of a file unless a folder was asked for.
bool isUsable(const QString& path, Kind kind) {
    return QDir::isAbsolutePath(path) && (kind == Kind::Folder || !path.endsWith(u'/'));
}

// The dialog's answer; a path that callers could not use is reported instead of passed on.
QString ask(const prompts::FileDialog& request) {
    const QString path = prompts::current().file(request);
    if (path.isEmpty() || isUsable(path, request.kind)) return path;
    prompts::msgBox("Cesta " + path + " není použitelná!", "Soubor");
    return {};
}

QString askForFile(Kind kind, const QString& filter, QWidget* owner) {
    prompts::FileDialog request;
    request.kind = kind;
    request.filter = filter;
    request.initialFolder = initialFolder();
    request.owner = owner;
    return ask(request);
}

} // namespace

QString ShowOpenDialog(const QString& filter, QWidget* owner) {
    return askForFile(Kind::Open, filter, owner);
}

QString ShowSaveDialog(const QString& filter, QWidget* owner) {
    return askForFile(Kind::Save, filter, owner);
}

void ChooseDialogFolder(QWidget* owner) {
    prompts::FileDialog request;
    request.kind = Kind::Folder;
    request.title = "Vyberte složku a stisněte OK.";
    request.owner = owner;
    const QString folder = ask(request);
    if (folder.isEmpty()) return;
    windows::get<Uloz>().setFolder(folder);
    windows::get<Otevri>().setFolder(folder);
}
