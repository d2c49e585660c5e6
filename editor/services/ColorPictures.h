#pragma once
// The colour picker's painted controls: picture boxes, gradient strips and colour labels.
#include "platform/Controls.h"
#include "platform/RichTextBox.h"

// A picture box: a sunken border two pixels wide round an inner area in its background colour.
class ColorPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;
    explicit ColorPicture(Rgb back, QWidget* parent = nullptr);
    QString Tag;
    Rgb BackColor() const { return back_; }
    void setBackColor(Rgb colour);
    QRect innerArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void paintInside(QPainter& painter, const QRect& inner);

private:
    Rgb back_;
};

// A strip of one channel (0 red, 1 green, 2 blue) over the rows of its inner area: row y holds
// the channel at y × 255 / 125 rounded, the other two as in the current colour.
class ColorGradient : public ColorPicture {
    Q_OBJECT
public:
    static constexpr int kRows = 126;
    static constexpr int kColumns = 6;
    ColorGradient(int channel, QWidget* parent = nullptr);
    void setCurrent(Rgb colour);
    Rgb rowColour(int y) const;

protected:
    void paintInside(QPainter& painter, const QRect& inner) override;

private:
    int shift_;
    Rgb current_ = 0;
};

// A bordered label with its caption centred, in colours of its own.
class ColorLabel : public Label {
    Q_OBJECT
public:
    explicit ColorLabel(const QString& caption, QWidget* parent = nullptr);
    Rgb BackColor() const { return back_; }
    void setBackColor(Rgb colour);
    Rgb ForeColor() const { return fore_; }
    void setForeColor(Rgb colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Rgb back_;
    Rgb fore_;
};
