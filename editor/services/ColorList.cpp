#include "ColorList.h"
#include "platform/Twips.h"
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
constexpr int kBorder = 1;
}

ColorList::ColorList(const QStringList& headers, QWidget* parent, const QList<int>& widths)
    : QWidget(parent)
    , headers_(headers)
    , widths_(widths)
    , bar_(new ScrollBar(Qt::Vertical, this)) {
    setFocusPolicy(Qt::StrongFocus);
    bar_->setMin(0);
    bar_->setMax(0);
    bar_->hide();
    connect(bar_, &ScrollBar::Change, this, qOverload<>(&QWidget::update));
}

QString ColorList::Item(int row, int column) const {
    if (row < 0 || row >= ListCount()) return {};
    return rows_[row].value(column);
}

void ColorList::AddRow(const QStringList& columns) {
    rows_.append(columns);
    fitScrollBar();
    update();
}

void ColorList::setRows(const QList<QStringList>& rows, const QList<Rgb>& colours) {
    rows_ = rows;
    colours_ = colours;
    if (selected_ >= ListCount()) selected_ = -1;
    fitScrollBar();
    update();
}

Rgb ColorList::rowColour(int row) const {
    if (row >= 0 && row < colours_.size()) return colours_[row];
    return fromQColor(palette().color(QPalette::Text));
}

void ColorList::select(int row) {
    selected_ = row >= 0 && row < ListCount() ? row : -1;
    if (selected_ >= 0 && selected_ < bar_->Value()) bar_->setValue(selected_);
    if (selected_ >= bar_->Value() + visibleRows()) bar_->setValue(selected_ - visibleRows() + 1);
    update();
}

int ColorList::columnLeft(int column) const {
    if (widths_.isEmpty()) return column * (rowsArea().width() / std::max(1, int(headers_.size())));
    int left = 0;
    for (int before = 0; before < column && before < widths_.size(); ++before)
        left += twips::toPixels(widths_[before]);
    return left;
}

int ColorList::columnWidth(int column) const {
    if (column == headers_.size() - 1 && !widths_.isEmpty())
        return std::max(0, rowsArea().width() - columnLeft(column));
    if (widths_.isEmpty()) return rowsArea().width() / std::max(1, int(headers_.size()));
    return twips::toPixels(widths_.value(column));
}

int ColorList::lineHeight() const {
    return fontMetrics().height() + 2;
}

QRect ColorList::rowsArea() const {
    QRect area = rect().adjusted(kBorder, kBorder + lineHeight(), -kBorder, -kBorder);
    if (!bar_->isHidden()) area.setRight(bar_->x() - 1);
    return area;
}

int ColorList::visibleRows() const {
    return std::max(1, (height() - 2 * kBorder - lineHeight()) / lineHeight());
}

QRect ColorList::itemRect(int row) const {
    const int shown = row - bar_->Value();
    if (row < 0 || row >= ListCount() || shown < 0 || shown >= visibleRows()) return {};
    const QRect area = rowsArea();
    return QRect(area.left(), area.top() + shown * lineHeight(), area.width(), lineHeight());
}

// The bar appears only when the rows do not all fit.
void ColorList::fitScrollBar() {
    const int hidden = ListCount() - visibleRows();
    const int width = bar_->sizeHint().width();
    bar_->setGeometry(this->width() - kBorder - width, kBorder, width, height() - 2 * kBorder);
    bar_->setMax(std::max(0, hidden));
    bar_->setLargeChange(visibleRows());
    bar_->setVisible(hidden > 0);
}

void ColorList::choose(int row) {
    if (row < 0 || row >= ListCount()) return;
    select(row);
    Q_EMIT ItemClick(row);
}

void ColorList::paintHeader(QPainter& painter) {
    const QRect area = rowsArea();
    for (int column = 0; column < headers_.size(); ++column) {
        const QRect cell(area.left() + columnLeft(column), kBorder, columnWidth(column),
                         lineHeight());
        painter.fillRect(cell, palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(cell.adjusted(kTextInset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         headers_[column]);
    }
}

void ColorList::paintRow(QPainter& painter, int row) {
    const QRect line = itemRect(row);
    if (line.isEmpty()) return;
    const bool chosen = row == selected_;
    if (chosen) painter.fillRect(line, palette().color(QPalette::Highlight));
    painter.setPen(chosen ? palette().color(QPalette::HighlightedText) : toQColor(rowColour(row)));
    for (int column = 0; column < headers_.size(); ++column) {
        const QRect cell(line.left() + columnLeft(column) + kTextInset, line.top(),
                         columnWidth(column) - kTextInset, line.height());
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, Item(row, column));
    }
}

void ColorList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    paintHeader(painter);
    for (int row = bar_->Value(); row < ListCount(); ++row)
        paintRow(painter, row);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitScrollBar();
}

void ColorList::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) return;
    for (int row = bar_->Value(); row < ListCount(); ++row)
        if (itemRect(row).contains(event->position().toPoint())) return choose(row);
}

void ColorList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up) return choose(std::max(0, selected_ - 1));
    if (event->key() == Qt::Key_Down) return choose(selected_ + 1);
    QWidget::keyPressEvent(event);
}

void ColorList::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y() / 120;
    bar_->setValue(bar_->Value() - steps);
}
