#include "Random.h"
#include "Clock.h"
#include <bit>

// xoroshiro128+ (Blackman and Vigna, 2018 constants 24, 16, 37), its state filled by
// splitmix64 from the seed, so that any seed, 0 included, gives a sound state.
namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void Random::seed_(std::uint64_t value) {
    state_[0] = splitmix64(value);
    state_[1] = splitmix64(value);
}

void Random::reseedFromClock() {
    seed(static_cast<std::uint64_t>(wallclock::now().toMSecsSinceEpoch()));
}

double Random::next() {
    const std::uint64_t s0 = state_[0];
    std::uint64_t s1 = state_[1];
    const std::uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = std::rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = std::rotl(s1, 37);
    return static_cast<double>(result >> 11) * 0x1.0p-53; // the top 53 bits
}

Random& Random::seeded() {
    static Random generator;
    return generator;
}

Random& Random::clocked() {
    static Random generator = [] {
        Random fresh;
        fresh.reseedFromClock();
        return fresh;
    }();
    return generator;
}
