#include "Screen.h"
#include "Twips.h"
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace screen {
namespace {
constexpr QSize kMinSize(200, 150);
constexpr QSize kMinVisible(100, 50);

std::optional<QSize>& pinnedTwips() {
    static std::optional<QSize> size;
    return size;
}

QSize pixels() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->size() : QSize();
}

bool covers(const QSize& size, const QSize& least) {
    return size.width() >= least.width() && size.height() >= least.height();
}

QRect desktop() {
    QRect all;
    for (const QScreen* one : QGuiApplication::screens())
        all |= one->geometry();
    return all;
}

bool visibleOnAScreen(const QRect& window) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::ranges::any_of(screens, [&window](const QScreen* one) {
        return covers(window.intersected(one->availableGeometry()).size(), kMinVisible);
    });
}
} // namespace

int widthTwips() {
    return pinnedTwips() ? pinnedTwips()->width() : twips::fromPixels(pixels().width());
}
int heightTwips() {
    return pinnedTwips() ? pinnedTwips()->height() : twips::fromPixels(pixels().height());
}

void pinSizeTwips(int width, int height) {
    pinnedTwips() = QSize(width, height);
}
void unpinSize() {
    pinnedTwips().reset();
}

bool isUsablePlacement(int left, int top, int width, int height) {
    const QRect window(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                       twips::toPixels(height));
    return covers(window.size(), kMinSize) && covers(desktop().size(), window.size()) &&
           visibleOnAScreen(window);
}

} // namespace screen
