#include "Closing.h"
#include "MainWindow.h"
#include "SettingsFile.h"

QString ClosingReport::text() const {
    QStringList failed = documents.failed;
    if (settingsError != 0) failed.prepend(SettingsFilePath());
    QStringList parts;
    if (!failed.isEmpty()) parts << "Nepodařilo se uložit:\r\n" + failed.join("\r\n");
    if (!documents.keptAside.isEmpty())
        parts << "Soubory mezitím přepsal jiný spuštěný Qovrix Zul, texty jsou uloženy vedle "
                 "nich:\r\n" +
                     documents.keptAside.join("\r\n");
    return parts.join("\r\n\r\n");
}

ClosingReport KeepDocuments() {
    ClosingReport report;
    if (!mainwindow::isLoaded()) return report;
    report.documents = WriteAutosaveFiles(mainwindow::parts().slotText);
    return report;
}

ClosingReport KeepAllData() {
    // The documents first: they are what the user would miss most.
    ClosingReport report = KeepDocuments();
    report.settingsError = WriteSettings();
    return report;
}
