#pragma once
// The state that lives for the whole run outside the windows: each owner registers how its
// share starts afresh, so that one call brings all of it back to the start of a run (the tests
// begin every case there).
#include <functional>

void resetProgramState();

// Registered at static initialisation, beside the state it resets:
// `const FreshState fresh([] { ownState = {}; });`
struct FreshState {
    explicit FreshState(std::function<void()> reset);
};
