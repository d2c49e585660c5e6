#include "ProgramState.h"
#include "platform/Random.h"
#include <vector>

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> registered;
    return registered;
}

// The platform's generators: the ciphers' one from its fixed seed, the other from the clock.
const FreshState randomStreams([] {
    Random::seeded() = Random();
    Random::clocked().reseedFromClock();
});
} // namespace

FreshState::FreshState(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetProgramState() {
    for (const auto& reset : resets())
        reset();
}
