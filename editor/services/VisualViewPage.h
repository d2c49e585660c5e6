#pragma once
// The settings window's view page: the snapping distance drawn to scale.
#include <QWidget>

class DistancePicture : public QWidget {
    Q_OBJECT
public:
    explicit DistancePicture(QWidget* parent = nullptr);
    // The width of the black bar, in twips.
    int barTwips() const { return bar_; }
    void setBarTwips(int twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int bar_ = 0;
};
