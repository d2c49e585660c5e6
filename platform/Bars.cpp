#include "Bars.h"
#include <QMouseEvent>

TabStrip::TabStrip(int tabs, QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setShape(QTabBar::RoundedEast);
    bar_->setDrawBase(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setExpanding(false);
    bar_->setStyleSheet("QTabBar::tab { min-height: 48px; }");
    for (int i = 0; i < tabs; ++i) bar_->addTab(QString());
    bar_->installEventFilter(this);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0) Q_EMIT Click(index + 1);
    });
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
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

StatusBar::StatusBar(const QStringList& designTexts, QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (const QString& text : designTexts) {
        auto* panel = new QLabel(text, this);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->installEventFilter(this);
        addPermanentWidget(panel, panels_.size() < 4 ? 1 : 0);
        panels_.push_back(panel);
    }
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

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void Toolbar::mouseReleaseEvent(QMouseEvent* event) {
    QToolBar::mouseReleaseEvent(event);
    Q_EMIT MouseUp(event->button(), event->globalPosition().toPoint());
}
