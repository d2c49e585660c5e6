#include "Screen.h"
#include "Twips.h"
#include <QGuiApplication>
#include <QScreen>

namespace screen {
namespace {
QSize pixels() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->size() : QSize();
}
} // namespace

int widthTwips() {
    return twips::fromPixels(pixels().width());
}
int heightTwips() {
    return twips::fromPixels(pixels().height());
}

} // namespace screen
