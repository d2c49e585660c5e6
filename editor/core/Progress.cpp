#include "Progress.h"
#include "MainWindow.h"
#include <QApplication>
#include <algorithm>

namespace {
// The longest a yield lets events run, so that a flood of them cannot stall the work.
constexpr int kYieldMilliseconds = 50;
// How often a blocking work's bar is drawn at once; between, the value waits for the event loop.
constexpr int kDrawMilliseconds = 40;
int yieldingWorks = 0;

void setMainBusy(bool busy) {
    if (!mainwindow::isLoaded()) return;
    mainwindow::parts().setBusy(busy);
}
} // namespace

BusyPointer::BusyPointer(Qt::CursorShape shape) {
    QApplication::setOverrideCursor(shape);
}

BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
}

Progress::Progress(int steps, Pointer pointer) {
    if (pointer == Pointer::Busy) pointer_.emplace();
    if (mainwindow::isLoaded()) bar_ = mainwindow::parts().Status;
    if (!bar_) return;
    nextPass(steps);
    bar_->show();
}

Progress::~Progress() {
    if (bar_) bar_->hide();
}

void Progress::step(int i) {
    if (!bar_) return;
    if (sinceDrawn_.isValid() && sinceDrawn_.elapsed() < kDrawMilliseconds) {
        // The bar repaints itself on a new value unless its updates are off.
        bar_->setUpdatesEnabled(false);
        bar_->setValue(i);
        bar_->setUpdatesEnabled(true);
        return;
    }
    bar_->setValue(i);
    sinceDrawn_.start();
}

void Progress::nextPass(int steps) {
    if (!bar_) return;
    bar_->setRange(0, std::max(steps, 1));
    bar_->setValue(0);
}

YieldingWork::YieldingWork(int every)
    : every_(std::max(every, 1)) {
    if (yieldingWorks++ == 0) setMainBusy(true);
}

YieldingWork::~YieldingWork() {
    if (--yieldingWorks == 0) setMainBusy(false);
}

void YieldingWork::step() {
    if (++sinceYield_ < every_) return;
    sinceYield_ = 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents, kYieldMilliseconds);
}

bool YieldingWork::running() {
    return yieldingWorks > 0;
}
