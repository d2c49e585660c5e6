#include "BrowserHost.h"
#include "platform/BrowserControl.h"
#include "platform/Prompts.h"
#include <QCoreApplication>
#include <QProcess>

namespace {
BrowserHost& installed() {
    static BrowserHost host;
    return host;
}

QString promptForFile(const QString& filter, QWidget* owner) {
    prompts::FileDialog dialog;
    dialog.filter = filter;
    dialog.owner = owner;
    return prompts::current().file(dialog);
}

// By the exact path of the running program, with no shell in between.
bool startThisProgram() {
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {},
                                   QCoreApplication::applicationDirPath());
}
} // namespace

void setBrowserHost(BrowserHost host) {
    installed() = std::move(host);
}

const BrowserHost& browserHost() {
    return installed();
}

BrowserHost completed(BrowserHost host) {
    if (!host.quitQuestionNeeded) host.quitQuestionNeeded = [] { return false; };
    if (!host.endProgram) host.endProgram = [] { QCoreApplication::exit(0); };
    if (!host.showOpenDialog) host.showOpenDialog = promptForFile;
    if (!host.startNewInstance) host.startNewInstance = startThisProgram;
    if (!host.makeControl) host.makeControl = makeWebBrowser;
    return host;
}
