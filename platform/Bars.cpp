#include "Bars.h"
#include "KeyLocks.h"
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTimer>

TabStrip::TabStrip(int tabs, QWidget* parent)
    : QWidget(parent)
    , bar_(new QTabBar(this)) {
    bar_->setShape(QTabBar::RoundedEast);
    bar_->setDrawBase(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setExpanding(false);
    bar_->setElideMode(Qt::ElideMiddle); // keeps a file name's extension
    bar_->setUsesScrollButtons(false);
    bar_->setStyleSheet("QTabBar::tab { min-height: 48px; }");
    for (int i = 0; i < tabs; ++i)
        bar_->addTab(QString());
    bar_->installEventFilter(this);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0) Q_EMIT Click(index + 1);
    });
}

void TabStrip::setCaption(int index, const QString& caption) {
    bar_->setTabText(index - 1, caption);
    placeBar();
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBar();
}

void TabStrip::placeBar() {
    const QSize hint = bar_->sizeHint();
    bar_->setGeometry(width() - hint.width(), 0, hint.width(), std::min(height(), hint.height()));
}

bool TabStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Q_EMIT MouseDown(mouse->button(), mouse->globalPosition().toPoint());
        const int target = bar_->tabAt(mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton) return true;
        if (target >= 0 && target != bar_->currentIndex()) Q_EMIT BeforeClick(SelectedIndex());
    }
    return QWidget::eventFilter(watched, event);
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    Q_EMIT MouseDown(event->button(), event->globalPosition().toPoint());
}

StatusBar::StatusBar(const QStringList& designTexts, QWidget* parent)
    : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (const QString& text : designTexts) {
        auto* frame = new QFrame(this);
        // A thin sunken edge, as the original's panels have: the bar is only a line high.
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(2, 0, 2, 0);
        row->setSpacing(2);
        auto* picture = new QLabel(frame);
        picture->hide();
        auto* panel = new QLabel(text, frame);
        panel->setTextFormat(Qt::PlainText);
        row->addWidget(picture);
        row->addWidget(panel, 1);
        for (QWidget* part : {static_cast<QWidget*>(frame), static_cast<QWidget*>(picture),
                              static_cast<QWidget*>(panel)})
            part->installEventFilter(this);
        addPermanentWidget(frame, panels_.size() < 4 ? 1 : 0);
        panels_.push_back(panel);
        pictures_.push_back(picture);
    }
}

void StatusBar::setPanelPicture(int index, const QIcon& picture) {
    QLabel* label = pictures_.at(index - 1);
    label->setPixmap(picture.pixmap(16, 16));
    label->setVisible(!picture.isNull());
}

void StatusBar::keepKeyStates(int caps, int num, int insert, std::function<bool()> overtype) {
    caps_ = caps;
    num_ = num;
    insert_ = insert;
    overtype_ = std::move(overtype);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &StatusBar::showKeyStates);
    timer->start(250);
    showKeyStates();
}

// A key panel is drawn enabled while its key state is on.
void StatusBar::showKeyStates() {
    Panel(caps_)->setEnabled(keylocks::capsLock().value_or(false));
    Panel(num_)->setEnabled(keylocks::numLock().value_or(false));
    Panel(insert_)->setEnabled(overtype_());
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Q_EMIT MouseDown(mouse->button(), mouse->globalPosition().toPoint());
    }
    return QStatusBar::eventFilter(watched, event);
}

void StatusBar::mousePressEvent(QMouseEvent* event) {
    Q_EMIT MouseDown(event->button(), event->globalPosition().toPoint());
}
