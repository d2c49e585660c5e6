#pragma once
#include "platform/Desktop.h"
#include <QApplication>
#include <QFont>

// The program's own desktop set-up (translations, fonts, icon) for one test class; the test
// program's font comes back after it, so the classes after it measure with their own.
class AdaptedDesktop {
public:
    void adapt() {
        saved_ = QApplication::font();
        adaptToDesktop(*qApp);
    }
    void restore() const { QApplication::setFont(saved_); }

private:
    QFont saved_;
};
