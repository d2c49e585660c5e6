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
    // The windows are laid out in twips for the original's small dialog font.
    QApplication::setFont(QFont("Sans Serif", 8));
    endSessionOnSignals();
    Main(QApplication::arguments().mid(1).join(' '));
    const int code = QApplication::exec();
    // The browser's pages go before the application does.
    windows::unloadAllExcept(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
