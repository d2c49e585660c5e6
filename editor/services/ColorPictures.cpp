#include "ColorPictures.h"
#include <QPainter>

namespace {
// The raised light falls from the top left: a sunken box is dark there and light opposite.
void drawSunken(QPainter& painter, QRect box, const QColor (&shades)[4]) {
    for (int ring = 0; ring < 2; ++ring) {
        painter.setPen(shades[ring * 2]);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(shades[ring * 2 + 1]);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        box.adjust(1, 1, -1, -1);
    }
}

const QColor kPictureShades[4] = {QColor(128, 128, 128), Qt::white, QColor(64, 64, 64),
                                  QColor(212, 208, 200)};
} // namespace

ColorPicture::ColorPicture(Rgb back, QWidget* parent)
    : QWidget(parent)
    , back_(back) {}

void ColorPicture::setBackColor(Rgb colour) {
    back_ = colour;
    update();
}

QRect ColorPicture::innerArea() const {
    return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

void ColorPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = innerArea();
    painter.fillRect(inner, toQColor(back_));
    painter.save();
    painter.setClipRect(inner);
    paintInside(painter, inner);
    painter.restore();
    drawSunken(painter, rect(), kPictureShades);
}

void ColorPicture::paintInside(QPainter&, const QRect&) {}

ColorGradient::ColorGradient(int channel, QWidget* parent)
    : ColorPicture(0xFFFFFF, parent)
    , shift_(8 * channel) {}

void ColorGradient::setCurrent(Rgb colour) {
    current_ = colour;
    update();
}

// 255 / 125 never lands on a half, so rounding has no tie to break.
Rgb ColorGradient::rowColour(int y) const {
    const Rgb value = Rgb(std::lround(y * 255 / 125.0));
    return (current_ & ~(Rgb(0xFF) << shift_)) | value << shift_;
}

void ColorGradient::paintInside(QPainter& painter, const QRect& inner) {
    for (int y = 0; y < kRows; ++y)
        painter.fillRect(inner.left(), inner.top() + y, kColumns, 1, toQColor(rowColour(y)));
}

ColorLabel::ColorLabel(const QString& caption, QWidget* parent)
    : Label(caption, parent)
    , back_(fromQColor(palette().color(QPalette::Window)))
    , fore_(fromQColor(palette().color(QPalette::WindowText))) {}

void ColorLabel::setBackColor(Rgb colour) {
    back_ = colour;
    update();
}

void ColorLabel::setForeColor(Rgb colour) {
    fore_ = colour;
    update();
}

void ColorLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(back_));
    painter.setPen(toQColor(fore_));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
