#include "Program.h"
#include <QCoreApplication>
#include <QProcess>

namespace {
std::function<void()>& endHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<bool(const QString&, const QString&)>& startHook() {
    static std::function<bool(const QString&, const QString&)> hook;
    return hook;
}
} // namespace

void EndProgram() {
    if (endHook())
        endHook()();
    else
        QCoreApplication::exit(0);
}

bool StartAnotherInstance(const QString& folder) {
    const QString program = QCoreApplication::applicationFilePath();
    if (startHook()) return startHook()(program, folder);
    return QProcess::startDetached(program, {}, folder);
}

void setEndProgramHook(std::function<void()> hook) {
    endHook() = std::move(hook);
}

void setStartInstanceHook(std::function<bool(const QString&, const QString&)> hook) {
    startHook() = std::move(hook);
}
