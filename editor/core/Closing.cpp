#include "Closing.h"
#include "MainWindow.h"
#include "SettingsFile.h"
#include <vector>

namespace {
std::vector<std::function<WindowDataOutcome()>>& closingSteps() {
    static std::vector<std::function<WindowDataOutcome()>> steps;
    return steps;
}

WindowDataOutcome keepWindowData() {
    WindowDataOutcome kept;
    for (const auto& step : closingSteps()) {
        const WindowDataOutcome outcome = step();
        kept.failed << outcome.failed;
        kept.cut << outcome.cut;
    }
    return kept;
}
} // namespace

QString ClosingReport::text() const {
    QStringList failed = documents.failed + windowData.failed;
    if (settingsError != 0) failed.prepend(SettingsFilePath());
    QStringList parts;
    if (!failed.isEmpty()) parts << "Nepodařilo se uložit:\r\n" + failed.join("\r\n");
    if (!documents.keptAside.isEmpty())
        parts << "Soubory nebyly přepsány (mezitím je změnil jiný spuštěný Qovrix Zul, nebo "
                 "je při startu nešlo načíst), texty jsou uloženy vedle nich:\r\n" +
                     documents.keptAside.join("\r\n");
    if (!windowData.cut.isEmpty()) parts << windowData.cut.join("\r\n");
    return parts.join("\r\n\r\n");
}

void addClosingStep(std::function<WindowDataOutcome()> step) {
    closingSteps().push_back(std::move(step));
}

ClosingReport KeepDocuments() {
    ClosingReport report;
    if (mainwindow::isLoaded()) report.documents = WriteAutosaveFiles(mainwindow::parts().slotText);
    report.windowData = keepWindowData();
    return report;
}

ClosingReport KeepAllData() {
    // The documents first: they are what the user would miss most.
    ClosingReport report = KeepDocuments();
    report.settingsError = WriteSettings();
    return report;
}
