#include "editor/core/Session.h"
#include "editor/core/mdlSubMain.h"
#include <QApplication>

int main(int argc, char** argv) {
    preferX11Platform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("qovrixzul");
    endSessionOnSignals();
    Main(QApplication::arguments().mid(1).join(' '));
    return QApplication::exec();
}
