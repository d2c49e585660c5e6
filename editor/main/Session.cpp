#include "Session.h"
#include "editor/core/Closing.h"
#include "editor/core/Program.h"
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

// Nobody may be there to answer a box: what could not be kept goes to standard error.
void keepAllDataQuietly() {
    QString problems = KeepAllData().text();
    if (problems.isEmpty()) return;
    problems.replace("\r\n", "\n");
    std::fprintf(stderr, "qovrixzul: %s\n", problems.toLocal8Bit().constData());
}
} // namespace

void preferX11Platform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void endSessionOnSignals() {
    if (signalPipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(signalPipe[1], &byte, 1);
        EndSession();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    // At the desktop's log-out the session manager ends the program itself afterwards.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                     [](QSessionManager&) { keepAllDataQuietly(); });
}

void EndSession() {
    if (ProcessEnding()) return;
    keepAllDataQuietly();
    EndProcessNow();
}
