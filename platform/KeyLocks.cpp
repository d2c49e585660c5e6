#include "KeyLocks.h"
#include <QGuiApplication>
#include <X11/XKBlib.h>

namespace keylocks {
namespace {
// The indicator bits of the core keyboard: 1 Caps Lock, 2 Num Lock on a standard layout.
std::optional<unsigned> indicators() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return std::nullopt;
    unsigned state = 0;
    if (XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &state) != Success) return std::nullopt;
    return state;
}
} // namespace

std::optional<bool> capsLock() {
    const auto state = indicators();
    return state ? std::optional<bool>((*state & 1u) != 0) : std::nullopt;
}

std::optional<bool> numLock() {
    const auto state = indicators();
    return state ? std::optional<bool>((*state & 2u) != 0) : std::nullopt;
}
} // namespace keylocks
