#include "browser/BrowserHost.h"
#include "browser/frmBrowser.h"
#include "platform/Desktop.h"
#include "platform/Windows.h"
#include <QApplication>

// The standalone browser: one window on the address of its command line. The shell has split
// the command line already, so the address is the arguments joined by blanks.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("glimvane");
    adaptToDesktop(app);
    BrowserHost host;
    host.variant = BrowserHost::Variant::Standalone;
    host.commandLine = QApplication::arguments().mid(1).join(' ');
    setBrowserHost(std::move(host));
    windows::get<frmBrowser>();
    const int code = QApplication::exec();
    // The engine's pages go before the application does.
    windows::unloadAllExcept(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
