#pragma once
// The keyboard's lock states, where the window system tells them (X11); nothing elsewhere.
#include <optional>

namespace keylocks {
std::optional<bool> capsLock();
std::optional<bool> numLock();
} // namespace keylocks
