#pragma once
// A list in columns under a header row, painted by itself: each row holds its text and its
// sub-items, one to a column. Clicking a row (or moving to it with the arrow keys) selects it
// and raises ItemClick with its 0-based index. A row may have a text colour of its own. The
// columns have the widths given in twips, the last one the rest of the row; without widths
// they share the row equally.
#include "platform/Controls.h"
#include "platform/Rgb.h"
#include <QStringList>
#include <QWidget>

class ColorList : public QWidget {
    Q_OBJECT
public:
    ColorList(const QStringList& headers, QWidget* parent = nullptr, const QList<int>& widths = {});
    QString Tag;
    // Room a column's texts leave on their left.
    static constexpr int kTextInset = 2;
    const QStringList& headers() const { return headers_; }
    int columnWidth(int column) const;
    int ListCount() const { return int(rows_.size()); }
    // Column 0 is the row's text, the others its sub-items.
    QString Item(int row, int column) const;
    void AddRow(const QStringList& columns);
    // Replaces all rows; a selection still in range stays.
    void setRows(const QList<QStringList>& rows, const QList<Rgb>& colours);
    Rgb rowColour(int row) const;
    int SelectedItem() const { return selected_; }
    // Selects the row (-1 none) and scrolls it into view, without ItemClick.
    void select(int row);
    // Where a row is drawn, empty while it is scrolled out of view.
    QRect itemRect(int row) const;

Q_SIGNALS:
    void ItemClick(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int lineHeight() const;
    QRect rowsArea() const;
    int visibleRows() const;
    void fitScrollBar();
    void choose(int row);
    void paintHeader(QPainter& painter);
    void paintRow(QPainter& painter, int row);
    int columnLeft(int column) const;
    QStringList headers_;
    QList<int> widths_; // twips
    QList<QStringList> rows_;
    QList<Rgb> colours_; // empty: the palette's text colour for every row
    int selected_ = -1;
    ScrollBar* bar_;
};
