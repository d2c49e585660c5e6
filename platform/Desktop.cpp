#include "Desktop.h"
#include "CzechFileDialog.h"
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void installCzechTranslation(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(czechLocale(), "qt", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

// The windows name their other platform's fonts, and their twip geometry holds only for fonts
// of those widths. fontconfig gives a wider font for most of the names, or a proportional one
// for a fixed-pitch name it does not know, whatever the user's aliases say; the program asks
// for the metric-compatible families itself. DejaVu stays as the last resort for each kind.
void substituteFonts() {
    const QStringList sans = {"Liberation Sans", "Arimo", "DejaVu Sans"};
    const QStringList serif = {"Liberation Serif", "Tinos", "DejaVu Serif"};
    const QStringList mono = {"Liberation Mono", "Cousine", "DejaVu Sans Mono"};
    for (const char* family :
         {"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "Arial", "Tahoma"})
        QFont::insertSubstitutions(family, sans);
    for (const char* family : {"Times New Roman", "Times New Roman CE"})
        QFont::insertSubstitutions(family, serif);
    for (const char* family : {"Courier New", "Courier New CE", "Terminal"})
        QFont::insertSubstitutions(family, mono);
}

} // namespace

// The icon installed for the desktop entries; the entry names the program to the task bar.
void showProgramIcon() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qovrixzul.svg")));
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
}

void adaptToDesktop(QApplication& app) {
    installCzechTranslation(app);
    installMissingCzechWords(app);
    substituteFonts();
    // The windows are laid out in twips for the original's small dialog font.
    QApplication::setFont(QFont("MS Sans Serif", 8));
    showProgramIcon();
}
