/*
 * Forwards the draws and state access defined here to the generator that Global() returns, so this
 * code holds no state.
 */
#include "engine/math/Random.h"

namespace eng {

int Random::Range(int min, int max) {
    return Global().Range(min, max);
}

float Random::Range(float min, float max) {
    return Global().Range(min, max);
}

float Random::value() {
    return Global().value();
}

Random::State Random::state() {
    return Global().state();
}

void Random::set_state(const State& state) {
    Global().set_state(state);
}

}  // namespace eng
