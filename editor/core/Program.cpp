#include "Program.h"
#include <QCoreApplication>

namespace {
std::function<void()>& endHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void EndProgram() {
    if (endHook()) endHook()();
    else QCoreApplication::exit(0);
}

void setEndProgramHook(std::function<void()> hook) { endHook() = std::move(hook); }
