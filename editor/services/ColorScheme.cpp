#include "ColorScheme.h"
#include "editor/core/ProgramState.h"

ColorScheme& colorScheme() {
    static ColorScheme scheme;
    return scheme;
}

namespace {
const FreshState fresh([] { colorScheme() = {}; });
} // namespace
