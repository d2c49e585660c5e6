#pragma once
// What the benchmarks share: the largest document the program opens, timing by medians, and
// the same work on a bare QScintilla widget to compare with.
//
// Every benchmark (build/bin/bench_*) also serves as a smoke test: with QZ_BENCH_SMOKE set in
// its environment, as CI sets it, it works on a small document (documentBytes()), runs each
// operation once (medianMs) and exits non-zero only when a result check fails: a budget
// never fails a smoke run (budgetMet). A benchmark that sizes its own input follows smokeRun().
#include "platform/Cp1250.h"
#include <QApplication>
#include <QElapsedTimer>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <vector>

namespace bench {

// Before the application: headless unless a platform is asked for, and the table printed as
// it grows.
inline void prepareRun() {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
}

using Sci = QsciScintillaBase;
constexpr qsizetype kDocumentBytes = 1442401;

inline bool smokeRun() {
    static const bool smoke = qEnvironmentVariableIsSet("QZ_BENCH_SMOKE");
    return smoke;
}

// The largest document the program opens; a small one in a smoke run.
inline qsizetype documentBytes() {
    return smokeRun() ? 20000 : kDocumentBytes;
}

// A measured ratio within its budget; any ratio in a smoke run, whose timings mean nothing.
inline bool budgetMet(double ratio, double budget) {
    return smokeRun() || ratio < budget;
}

// Czech-like text with some markup, CR LF lines, as Windows-1250 characters, documentBytes()
// long.
inline QString makeDocument() {
    const QStringList words =
        QString::fromUtf8("příliš žluťoučký kůň úpěl ďábelské ódy a v na se že který "
                          "město řeka čas ještě dnes <p> </p> <b>tučně</b> Šárka "
                          "Ústí nad Labem – „uvozovky“ … 100 Kč ±5 % © § ¤")
            .split(' ');
    std::mt19937 random(1250);
    QString text;
    text.reserve(documentBytes() + 200);
    while (text.size() < documentBytes()) {
        const int lineWords = 4 + int(random() % 14);
        for (int i = 0; i < lineWords; ++i)
            text +=
                words[int(random() % words.size())] + QLatin1Char(i + 1 < lineWords ? ' ' : '\r');
        text += QLatin1Char('\n');
    }
    return cp1250::decode(cp1250::encode(text.left(documentBytes())));
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of the runs, each after `between`; one run in a smoke run.
inline double medianMs(int runs, const std::function<void()>& once,
                       const std::function<void()>& between) {
    std::vector<double> times;
    for (int i = 0; i < (smokeRun() ? 1 : runs); ++i) {
        between();
        QElapsedTimer timer;
        timer.start();
        once();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

// One operation of ours beside a reference doing the same work, which must give the same result;
// each may be prepared before every run, untimed.
struct CompareRow {
    const char* name;
    std::function<QString()> ours;
    std::function<QString()> reference;
    std::function<void()> beforeOurs = [] {};
    std::function<void()> beforeReference = [] {};
};

// Prints the row's medians and ratio; false when the results differ or the ratio reaches the
// budget.
inline bool reportRow(const CompareRow& row, int runs, double budget) {
    QString oursResult;
    QString referenceResult;
    const double ours = medianMs(
        runs, [&] { oursResult = row.ours(); }, row.beforeOurs);
    const double reference = medianMs(
        runs, [&] { referenceResult = row.reference(); }, row.beforeReference);
    const double ratio = ours / reference;
    const bool same = oursResult == referenceResult;
    const bool ok = same && budgetMet(ratio, budget);
    std::printf("%-36s %12.3f %12.3f %7.2f %s\n", row.name, ours, reference, ratio,
                !same ? "DIFFERENT RESULT" : (ok ? "" : "OVER BUDGET"));
    return ok;
}

// The table of the rows under its head; false when any row is.
inline bool reportRows(const std::vector<CompareRow>& rows, int runs, double budget) {
    std::printf("%-36s %12s %12s %7s\n", "operation (median, ms)", "ours", "reference", "ratio");
    bool ok = true;
    for (const CompareRow& row : rows)
        ok &= reportRow(row, runs, budget);
    return ok;
}

inline void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The CPU time of the whole process so far, every thread counted.
inline double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Until what was asked of the widgets is painted and their background work is done (QScintilla
// wraps and styles in steps on a zero-interval timer): rounds of the event loop until two in a
// row cost next to nothing.
inline void settleUntilIdle() {
    for (int quiet = 0; quiet < 2;) {
        const double before = cpuMs();
        settle();
        quiet = cpuMs() - before < 0.2 ? quiet + 1 : 0;
    }
}

inline void bareSetText(QsciScintilla& bare, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    bare.SendScintilla(Sci::SCI_CLEARALL);
    bare.SendScintilla(Sci::SCI_ADDTEXT, static_cast<uintptr_t>(utf8.size()), utf8.constData());
}

inline QString bareText(const QsciScintilla& bare) {
    const auto* bytes =
        static_cast<const char*>(bare.SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(bytes, bare.SendScintilla(Sci::SCI_GETLENGTH));
}

} // namespace bench
