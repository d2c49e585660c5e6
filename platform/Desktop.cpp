#include "Desktop.h"
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void installCzechTranslation(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), "qt", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

// fontconfig knows "Courier New" as an alias of a fixed-pitch font; the Central European
// name it does not know, and would give a proportional font for it.
void substituteFonts() {
    QFont::insertSubstitutions("Courier New CE", {"Courier New", "Liberation Mono"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono"});
}

} // namespace

// The icon installed for the desktop entries; the entry names the program to the task bar.
void showProgramIcon() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qovrixzul.svg")));
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
}

void adaptToDesktop(QApplication& app) {
    installCzechTranslation(app);
    substituteFonts();
    showProgramIcon();
}
