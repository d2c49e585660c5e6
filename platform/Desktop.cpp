#include "Desktop.h"
#include <QApplication>
#include <QFont>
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

void adaptToDesktop(QApplication& app) {
    installCzechTranslation(app);
    substituteFonts();
}
