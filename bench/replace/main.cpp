// Measures "replace all" of the replace window on the largest document the program opens, a
// three-letter word occurring 50,000 times in it, beside sed doing the same replacement on the
// same file. Prints medians; exits 1 when it costs 3x sed or gives another result.
#include "bench/support/EditorBench.h"
#include "editor/core/Globals.h"
#include "editor/main/MainForm.h"
#include "editor/services/Zamena.h"
#include "platform/Windows.h"
#include <QProcess>
#include <cstdio>

using namespace bench;

namespace {
constexpr int kRuns = 7;
const qsizetype kOccurrences = smokeRun() ? 500 : 50000;
const QString kWord = QStringLiteral("qzx");
const QString kReplacement = QStringLiteral("ryb");

// The document with the word written over its text at even steps; its length stays.
QString documentWithWord() {
    QString text = makeDocument();
    const qsizetype stride = text.size() / kOccurrences;
    for (qsizetype i = 0; i < kOccurrences; ++i)
        text.replace(i * stride, kWord.size(), kWord);
    return text;
}

QByteArray sedReplaced(const QString& path) {
    QProcess sed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    sed.setProcessEnvironment(environment);
    sed.start("sed", {"s/" + kWord + "/" + kReplacement + "/g", path});
    sed.waitForFinished(-1);
    return sed.readAllStandardOutput();
}
} // namespace

int main(int argc, char** argv) {
    const bench::EditorBench run(argc, argv);
    const QString document = documentWithWord();
    if (document.size() != documentBytes() || document.count(kWord) != kOccurrences) return 1;
    const QString path = run.writeDocument("velky.txt", document);
    if (path.isEmpty()) return 1;

    MainForm& main = bench::EditorBench::showMainWindow();
    Zamena& window = windows::get<Zamena>();
    const auto startSearch = [&] {
        main.Text1->setText(document);
        window.Find->setText(kWord);
        window.Chage->setText(kReplacement);
        window.Command1_Click();
        settle();
    };
    const double ours = medianMs(
        kRuns, [&] { window.Command6_Click(); }, startSearch);
    QByteArray sedResult;
    const double reference = medianMs(
        kRuns, [&] { sedResult = sedReplaced(path); }, [] {});

    const bool same = cp1250::encode(main.Text1->Text()) == sedResult;
    const double ratio = ours / reference;
    const bool ok = same && budgetMet(ratio, 3.0);
    std::printf("%-34s %12s %12s %7s\n", "operation (median, ms)", "ours", "sed", "ratio");
    std::printf("%-34s %12.3f %12.3f %7.2f %s\n", "replace all, 50,000 matches", ours, reference,
                ratio, !same ? "DIFFERENT RESULT" : (ok ? "" : "OVER BUDGET"));
    return ok ? 0 : 1;
}
