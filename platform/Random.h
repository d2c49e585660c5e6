#pragma once
// Uniform numbers in [0, 1) from a generator pinned in the code, so that a seed gives the
// same stream on every machine. Seeded uses (ciphers) and clock-seeded uses (random text,
// random case, animations) take separate instances.
#include <cstdint>

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { seed_(seed); }
    void seed(std::uint64_t value) { seed_(value); }
    void reseedFromClock();
    double next(); // [0, 1)

    static Random& seeded();  // the ciphers' generator
    static Random& clocked(); // random text, case and animations

private:
    void seed_(std::uint64_t value);
    std::uint64_t state_[2] = {0, 0};
};
