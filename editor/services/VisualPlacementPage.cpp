#include "VisualPlacementPage.h"
#include "editor/core/MainWindow.h"
#include "platform/ControlLayout.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace placement {
namespace {
constexpr double kHalf = 1.5;
constexpr double kFar = 2.975; // the box stops short of the picture's far edges

const char* const kNames[3][3] = {{"Vlevo nahoře", "Nahoře", "Vpravo nahoře"},
                                  {"Vlevo", "Maximalizace", "Vpravo"},
                                  {"Vlevo dole", "Dole", "Vpravo dole"}};

// Where a cell's share starts and ends along one axis, as fractions of the whole: 1 the first
// half, 2 all of it, 3 the second half.
std::pair<double, double> share(int index) {
    if (index == 1) return {0, 0.5};
    if (index == 2) return {0, 1};
    return {0.5, 1};
}

double boxEdge(double fraction) {
    return fraction == 0.5 ? kHalf : fraction == 1 ? kFar : 0;
}
} // namespace

std::optional<Cell> cellAt(double x, double y) {
    const double column = std::floor(x + 1), row = std::floor(y + 1);
    const auto inGrid = [](double index) { return index >= 1 && index <= kUnits; }; // false for NaN
    if (!inGrid(column) || !inGrid(row)) return std::nullopt;
    return Cell{int(column), int(row)};
}

QString cellName(Cell cell) {
    return QString::fromUtf8(kNames[cell.row - 1][cell.column - 1]);
}

QRectF hoverBox(Cell cell) {
    const auto [left, right] = share(cell.column);
    const auto [top, bottom] = share(cell.row);
    return QRectF(QPointF(boxEdge(left), boxEdge(top)), QPointF(boxEdge(right), boxEdge(bottom)));
}

QRectF windowRect(Cell cell, double screenWidth, double screenHeight) {
    const auto [left, right] = share(cell.column);
    const auto [top, bottom] = share(cell.row);
    return QRectF(QPointF(left * screenWidth, top * screenHeight),
                  QPointF(right * screenWidth, bottom * screenHeight));
}

bool maximises(Cell cell) {
    return cell.column == 2 && cell.row == 2;
}
} // namespace placement

PlacementPicture::PlacementPicture(QWidget* parent)
    : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlacementPicture::setBox(std::optional<QRectF> box) {
    box_ = box;
    update();
}

QPointF PlacementPicture::toUnits(QPointF pixels) const {
    return {pixels.x() * placement::kUnits / std::max(width(), 1),
            pixels.y() * placement::kUnits / std::max(height(), 1)};
}

void PlacementPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!box_) return;
    const QColor grey(128, 128, 128);
    painter.setBrush(QBrush(grey, Qt::HorPattern));
    painter.scale(width() / placement::kUnits, height() / placement::kUnits);
    painter.setPen(QPen(grey, 0)); // cosmetic: one pixel wide whatever the scale
    painter.drawRect(*box_);
}

void PlacementPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = toUnits(event->position());
    Q_EMIT MouseMove(at.x(), at.y());
}

void PlacementPicture::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = toUnits(event->position());
    Q_EMIT MouseUp(at.x(), at.y());
}

VisualPlacementPage::VisualPlacementPage(QWidget* parent)
    : QWidget(parent)
    , PicPos(placed(new PlacementPicture(this), {240, 240, 2415, 1815}))
    , LabPos(addControl<Label>(this, {}, {240, 2160, 2415, 285})) {
    connect(PicPos, &PlacementPicture::MouseMove, this, &VisualPlacementPage::PicPos_MouseMove);
    connect(PicPos, &PlacementPicture::MouseUp, this, &VisualPlacementPage::PicPos_MouseUp);
}

// Without a cell the label keeps its last text.
void VisualPlacementPage::PicPos_MouseMove(double x, double y) {
    const std::optional<placement::Cell> cell = placement::cellAt(x, y);
    PicPos->setBox(cell ? std::optional(placement::hoverBox(*cell)) : std::nullopt);
    if (cell) LabPos->setCaption(placement::cellName(*cell));
}

// Leaving the maximised or minimised state comes first, so that the geometry set is the
// window's own; the centre cell's normal rectangle is then the whole screen.
void VisualPlacementPage::PicPos_MouseUp(double x, double y) {
    Form& main = mainwindow::window();
    main.setWindowState(0);
    const std::optional<placement::Cell> cell = placement::cellAt(x, y);
    if (!cell) return;
    const QRectF to = placement::windowRect(*cell, screen::widthTwips(), screen::heightTwips());
    main.Move(int(std::lround(to.left())), int(std::lround(to.top())), int(std::lround(to.width())),
              int(std::lround(to.height())));
    if (placement::maximises(*cell)) main.setWindowState(2);
}
