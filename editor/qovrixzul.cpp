#include "editor/core/Session.h"
#include "editor/core/mdlSubMain.h"
#include "platform/WebBrowser.h"
#include "platform/Windows.h"
#include <QApplication>

int main(int argc, char** argv) {
    preferX11Platform();
    prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName("qovrixzul");
    endSessionOnSignals();
    Main(QApplication::arguments().mid(1).join(' '));
    const int code = QApplication::exec();
    // The browser's pages go before the application does.
    windows::unloadAllExcept(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
