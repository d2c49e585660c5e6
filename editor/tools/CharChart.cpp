#include "CharChart.h"
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr double kUnitsWide = 512;
constexpr double kUnitsHigh = 200;
constexpr int kNarrowCodes = 128;
} // namespace

CharChart::CharChart(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setMouseTracking(true);
}

void CharChart::draw(const CodeCounts& counts, Look look) {
    drawing_ = Drawing{counts, LargestCount(counts, look.ignoreBlank), look};
    update();
}

void CharChart::clear() {
    drawing_.reset();
    update();
}

double CharChart::unitsAt(int x) const {
    const QRect area = contentsRect();
    return (x - area.left()) * kUnitsWide / std::max(1, area.width() - 1);
}

// The largest count at the top, 0 on the base line; halves round to even.
double CharChart::heightOf(int code) const {
    return std::nearbyint(kUnitsHigh -
                          double(drawing_->counts[code]) / double(drawing_->largest) * kUnitsHigh);
}

// In the middle of the code's share of the width.
double CharChart::placeOf(int code) const {
    const double share = drawing_->look.wide ? 2 : 4;
    return code * share + share / 2;
}

void CharChart::drawBars(QPainter& painter, int codes) const {
    for (int code = 0; code < codes; ++code) {
        if (drawing_->counts[code] <= 0) continue;
        if (drawing_->look.ignoreBlank && code == kBlank) continue;
        const double x = placeOf(code);
        painter.drawLine(QPointF(x, heightOf(code)), QPointF(x, kUnitsHigh));
    }
}

// The wide curve runs through Bézier segments of four points each, every segment sharing its
// end with the next; the narrow one is a polyline.
void CharChart::drawCurve(QPainter& painter, int codes) const {
    auto point = [this](int code) { return QPointF(placeOf(code), heightOf(code)); };
    QPainterPath path(point(0));
    if (drawing_->look.wide) {
        for (int code = 1; code + 2 < codes; code += 3)
            path.cubicTo(point(code), point(code + 1), point(code + 2));
    } else {
        for (int code = 1; code < codes; ++code)
            path.lineTo(point(code));
    }
    painter.drawPath(path);
}

void CharChart::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!drawing_ || drawing_->largest <= 0) return;
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    painter.scale((area.width() - 1) / kUnitsWide, (area.height() - 1) / kUnitsHigh);
    QPen pen(palette().color(QPalette::WindowText), drawing_->look.wide ? 1 : 3);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const int codes = drawing_->look.wide ? int(drawing_->counts.size()) : kNarrowCodes;
    if (drawing_->look.curve)
        drawCurve(painter, codes);
    else
        drawBars(painter, codes);
}

void CharChart::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT MouseMove(unitsAt(event->position().toPoint().x()));
    QFrame::mouseMoveEvent(event);
}
