#pragma once
// The counts of the 256 codes drawn as bars or as a curve. The chart has a scale of its own,
// 512 units wide and 200 high: the largest count reaches the top, a count of 0 lies on the base
// line at the bottom, and every code's place stays inside the drawing area.
#include "CharCounts.h"
#include <QFrame>
#include <optional>

class CharChart : public QFrame {
    Q_OBJECT
public:
    explicit CharChart(QWidget* parent = nullptr);

    struct Look {
        bool wide = true; // codes 0 to 255, else the basic ones, 0 to 127
        bool curve = false;
        bool ignoreBlank = false; // the blank neither scales the chart nor gets a bar
    };
    void draw(const CodeCounts& counts, Look look);
    void clear();

    // The place in the chart's units under a point of the widget.
    double unitsAt(int x) const;

Q_SIGNALS:
    void MouseMove(double units);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Drawing {
        CodeCounts counts;
        qint64 largest;
        Look look;
    };
    double heightOf(int code) const;
    double placeOf(int code) const;
    void drawBars(QPainter& painter, int codes) const;
    void drawCurve(QPainter& painter, int codes) const;
    std::optional<Drawing> drawing_;
};
