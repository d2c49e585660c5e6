#include "ColorScheme.h"

ColorScheme& colorScheme() {
    static ColorScheme scheme;
    return scheme;
}
