#pragma once
// Geometry of the program is computed in twips: 15 twips to a logical pixel. Stored geometry
// may hold any value, so both conversions saturate at the ends of int instead of overflowing.
#include <algorithm>
#include <climits>
#include <cmath>

namespace twips {
constexpr int kPerPixel = 15;
inline int toPixels(double t) {
    if (std::isnan(t)) return 0;
    const double pixels = std::clamp(t / kPerPixel, double(INT_MIN), double(INT_MAX));
    return static_cast<int>(std::lround(pixels));
}
inline int fromPixels(int px) {
    const long long t = static_cast<long long>(px) * kPerPixel;
    return static_cast<int>(std::clamp<long long>(t, INT_MIN, INT_MAX));
}
} // namespace twips
