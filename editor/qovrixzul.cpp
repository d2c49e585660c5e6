#include "editor/main/Session.h"
#include "editor/main/mdlSubMain.h"
#include "platform/Desktop.h"
#include "platform/Windows.h"
#include <QApplication>

int main(int argc, char** argv) {
    preferX11Platform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("qovrixzul");
    adaptToDesktop(app);
    endSessionOnSignals();
    Main(QApplication::arguments().mid(1).join(' '));
    const int code = QApplication::exec();
    // The browser's pages go before the application does.
    windows::unloadAllExcept(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
