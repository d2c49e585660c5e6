#include "Shell.h"
#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<bool(const QString&)>& openHook() {
    static std::function<bool(const QString&)> hook;
    return hook;
}
} // namespace

bool openWithDefaultProgram(const QString& path) {
    if (openHook()) return openHook()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setOpenWithDefaultProgramHook(std::function<bool(const QString&)> hook) {
    openHook() = std::move(hook);
}
