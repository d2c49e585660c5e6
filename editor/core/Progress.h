#pragma once
// Long works: their progress in the main window's progress bar `Status` (vertical, hidden
// when idle), the busy pointer, and the yielding of the works that let the event loop run.
// Each is a guard whose end restores what it changed, also when the work throws.
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <optional>

// The busy pointer (arrow with hourglass) over the program while it lives.
class BusyPointer {
public:
    explicit BusyPointer(Qt::CursorShape shape = Qt::BusyCursor);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The bar shown with the step count as its maximum (at least 1) while it lives; step(i) is
// called before step i, counting from 1. Its end hides the bar. The bar is drawn at once at
// most every few hundredths of a second: a short work does not wait for its drawing.
class Progress {
public:
    enum class Pointer { Kept, Busy };
    explicit Progress(int steps, Pointer pointer = Pointer::Kept);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void step(int i);
    // A further pass over the work: a new maximum, steps counted from 1 again.
    void nextPass(int steps);

private:
    QPointer<QProgressBar> bar_;
    std::optional<BusyPointer> pointer_;
    QElapsedTimer sinceDrawn_;
};

// The text rewritten a chunk at a time by rewrite(chunk, position of its first character),
// while the progress bar counts up to the length + 1, a step before each chunk.
template <class Rewrite>
QString RewriteShowingProgress(const QString& text, Rewrite rewrite,
                               Progress::Pointer pointer = Progress::Pointer::Kept) {
    constexpr qsizetype kChunk = 64 * 1024;
    QString result;
    result.reserve(text.size());
    Progress progress(int(text.size()) + 1, pointer);
    for (qsizetype done = 0; done < text.size(); done += kChunk) {
        progress.step(int(done) + 1);
        result += rewrite(QStringView(text).mid(done, kChunk), done);
    }
    return result;
}

// A work that lets the event loop run every `every` steps. While it lives the main window is
// busy (the edit box read-only, the file tabs and the items that would end the program or
// unload the work's window disabled); its end gives them back.
class YieldingWork {
public:
    explicit YieldingWork(int every);
    ~YieldingWork();
    YieldingWork(const YieldingWork&) = delete;
    YieldingWork& operator=(const YieldingWork&) = delete;

    // Counts a step; each `every`-th lets the pending events run for a bounded time.
    void step();
    // Whether such a work is running, so that a second press does not start another.
    static bool running();

private:
    int every_;
    int sinceYield_ = 0;
};
