#pragma once
// The settings window's page "Okno": a 3 x 3 picture of the screen; releasing a mouse button
// over a cell moves and sizes the main window to that part of the screen.
#include "platform/Controls.h"
#include <QRectF>
#include <QWidget>
#include <optional>

namespace placement {
constexpr double kUnits = 3; // the picture's user scale across and down
struct Cell {
    int column; // 1 to 3
    int row;    // 1 to 3
};
// The cell under a point in picture units (3 across, 3 down); none outside the picture.
std::optional<Cell> cellAt(double x, double y);
QString cellName(Cell cell);
// The share of the screen the cell stands for, in picture units.
QRectF hoverBox(Cell cell);
// The main window's geometry in twips for the cell on a screen of the given size.
QRectF windowRect(Cell cell, double screenWidth, double screenHeight);
bool maximises(Cell cell);
} // namespace placement

// The picture box: black, 3 by 3 user units, the hovered cell's box drawn in grey.
class PlacementPicture : public QWidget {
    Q_OBJECT
public:
    explicit PlacementPicture(QWidget* parent = nullptr);
    // What is drawn: the hovered cell's box, or nothing.
    std::optional<QRectF> box() const { return box_; }
    void setBox(std::optional<QRectF> box);
    // A point in pixels in picture units.
    QPointF toUnits(QPointF pixels) const;
Q_SIGNALS:
    void MouseMove(double x, double y);
    void MouseUp(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QRectF> box_;
};

class VisualPlacementPage : public QWidget {
    Q_OBJECT
public:
    explicit VisualPlacementPage(QWidget* parent = nullptr);

    PlacementPicture* PicPos;
    Label* LabPos;

    // Positions in picture units.
    void PicPos_MouseMove(double x, double y);
    void PicPos_MouseUp(double x, double y);
};
