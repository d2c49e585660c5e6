#include "TopMost.h"
#include <QWidget>

void SetAlwaysOnTop(QWidget* window, bool onTop) {
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) window->show();
}
