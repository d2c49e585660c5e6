#include "Program.h"
#include "ProgramState.h"
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <unistd.h>

namespace {
std::function<void()>& endHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<bool(const QString&, const QString&)>& startHook() {
    static std::function<bool(const QString&, const QString&)> hook;
    return hook;
}
bool& ending() {
    static bool ending = false;
    return ending;
}
const FreshState fresh([] { ending() = false; });
} // namespace

void EndProgram() {
    if (endHook())
        endHook()();
    else
        QCoreApplication::exit(0);
}

void EndProcessNow() {
    ending() = true;
    if (endHook()) return endHook()();
    std::fflush(nullptr);
    ::_exit(0);
}

bool ProcessEnding() {
    return ending();
}

bool StartAnotherInstance(const QString& folder) {
    const QString program = QCoreApplication::applicationFilePath();
    if (startHook()) return startHook()(program, folder);
    return QProcess::startDetached(program, {}, folder);
}

void setEndProgramHook(std::function<void()> hook) {
    endHook() = std::move(hook);
    ending() = false;
}

void setStartInstanceHook(std::function<bool(const QString&, const QString&)> hook) {
    startHook() = std::move(hook);
}
