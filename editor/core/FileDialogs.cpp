#include "FileDialogs.h"
#include "Globals.h"
#include "PathHelpers.h"
#include "platform/Prompts.h"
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

QString ShowFolderDialog(const QString& title, QWidget* owner) {
    prompts::FileDialog request;
    request.kind = Kind::Folder;
    request.title = title;
    request.owner = owner;
    return ask(request);
}
