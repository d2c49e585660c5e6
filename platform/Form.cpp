/*
 * Provides a top-level window whose geometry is given in twips and includes the window frame. As
 * the frame is unknown until the window manager adds it, Move may store the outer size, and
 * event() applies it through fitToFrame once the frame appears. Closing goes from closeEvent
 * through Form_QueryUnload to Form_CloseBox, while Unload does the actual teardown. The hidden
 * signal links hiding to ShowModal, whose event loop it ends.
 */
#include "Form.h"
#include "Twips.h"
#include "Windows.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace {
// X11 keeps window coordinates and sizes in 16 bits; stored geometry beyond them is clamped.
constexpr int kMaxPixels = 32767;
int position(int twips) {
    return std::clamp(twips::toPixels(twips), -kMaxPixels, kMaxPixels);
}
int extent(int twips) {
    // At least one pixel, so a zero or negative stored size still gives a usable one.
    return std::clamp(twips::toPixels(twips), 1, kMaxPixels);
}
} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window) {}

Form::~Form() {
    // Covers a form destroyed without Unload, for instance along with its owner; after Unload this
    // is a second call.
    windows::forget(this);
}

int Form::Left() const {
    return twips::fromPixels(frameGeometry().x());
}
int Form::Top() const {
    return twips::fromPixels(frameGeometry().y());
}
int Form::Width() const {
    return twips::fromPixels(frameGeometry().width());
}
int Form::Height() const {
    return twips::fromPixels(frameGeometry().height());
}
int Form::ScaleWidth() const {
    return twips::fromPixels(width());
}
int Form::ScaleHeight() const {
    return twips::fromPixels(height());
}

void Form::Move(int left, int top, int width, int height) {
    const QRect outer(position(left), position(top), extent(width), extent(height));
    const QMargins frame = knownFrame();
    // A newer Move replaces a size still waiting from an earlier one.
    unframedSize_.reset();
    if (frame.isNull()) unframedSize_ = outer.size();
    move(outer.topLeft());
    resizeOuter(outer.size(), frame);
}

void Form::resizeOuter(const QSize& outer, const QMargins& frame) {
    // With an outer size of 400 x 300 and a frame of 4 left, right and below and 30 above, the
    // inner size is 392 x 266.
    resize(outer.shrunkBy(frame).expandedTo(QSize(1, 1)));
}

// Until the window manager has framed the window, its frame geometry is its inner geometry.
QMargins Form::knownFrame() const {
    const QRect outer = frameGeometry(), inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Once the frame is known, the outer size asked for before it was becomes the window's. A
// maximised or minimised window keeps the size the window manager gave it.
void Form::fitToFrame() {
    if (!unframedSize_) return;
    const QMargins frame = knownFrame();
    if (frame.isNull()) return;
    // Emptied before the resize, because the Resize event leads back here through event() and must
    // find nothing to do.
    const QSize outer = *std::exchange(unframedSize_, std::nullopt);
    if (windowState() == Qt::WindowNoState) resizeOuter(outer, frame);
}

int Form::WindowState() const {
    // A window can be minimised and maximised at once; it then counts as minimised.
    if (windowState() & Qt::WindowMinimized) return 1;
    if (windowState() & Qt::WindowMaximized) return 2;
    return 0;
}

void Form::setWindowState(int state) {
    static const Qt::WindowStates states[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                              Qt::WindowMaximized};
    // Out-of-range values go to the nearest end: -1 is normal, 5 is maximised.
    QWidget::setWindowState(states[std::clamp(state, 0, 2)]);
}

void Form::setOwner(QWidget* owner) {
    if (owner == parentWidget()) return;
    // setParent hides the window and can lose its place, so the geometry is saved and put back. A
    // window never placed is left for the window manager to position. The early return keeps a
    // visible window from being hidden when the owner is the same.
    const QRect place = geometry();
    const bool placed = testAttribute(Qt::WA_Moved);
    setParent(owner, windowFlags() | Qt::Window);
    if (placed) setGeometry(place);
}

void Form::Show(QWidget* owner) {
    setOwner(owner);
    present();
}

void Form::present() {
    show();
    raise();
    activateWindow();
}

void Form::ShowModal(QWidget* owner) {
    setOwner(owner);
    // Set before the window is shown, since Qt applies a change of modality at the next show.
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    present();
    // The form may be deleted while the loop runs, so it is touched afterwards only if it still
    // exists.
    QPointer<Form> self(this);
    loop.exec();
    if (self) setWindowModality(Qt::NonModal);
}

void Form::Unload() {
    // Form_Unload may itself lead to Unload; the flag stops a second round. hide() ends a running
    // ShowModal, and deleteLater lets form code still on the call stack finish first.
    if (unloading_) return;
    unloading_ = true;
    Form_Unload();
    windows::forget(this);
    hide();
    deleteLater();
}

bool Form::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) fitToFrame();
    return handled;
}

void Form::closeEvent(QCloseEvent* event) {
    // Qt must not close the window itself: after Form_QueryUnload agrees, Form_CloseBox decides
    // what happens.
    event->ignore();
    if (unloading_ || !Form_QueryUnload()) return;
    Form_CloseBox();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Spontaneous hiding comes from the window system, as when minimising, and must not end
    // ShowModal.
    if (!event->spontaneous()) Q_EMIT hidden();
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) return;
    shownBefore_ = true;
    if (!centreOnFirstShow) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // On a free area of 1920 x 1040 at the origin, a 400 x 300 window goes to 959 - 199 = 760 and
    // 519 - 149 = 370.
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

void Form::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // A focused command button takes Enter; check and option buttons leave it to the default.
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // The focus may lie in another window, whose button must not be clicked from here.
        QAbstractButton* button =
            focused && isAncestorOf(focused) ? focused : defaultButton_.data();
        if (button && button->isEnabled()) {
            button->click();
            return;
        }
    }
    if (key == Qt::Key_Escape && cancelButton_ && cancelButton_->isEnabled()) {
        cancelButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
