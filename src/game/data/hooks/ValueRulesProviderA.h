#pragma once

#include <cstdint>
#include <functional>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A rule base a variant may override, reached through the hub's exposing hook (ExposingHook): seven value
// rules with their defaults. No rule of it carries a fixed meaning beyond its default.
class ValueRulesProviderA : public virtual RuleProvider {
public:
    // Rule 1: both outputs 60.
    virtual void Rule1(float& first, float& second) const {
        first = 60.0f;
        second = 60.0f;
    }
    // Rule 2: outputs 0 and the value.
    virtual void Rule2(float value, float& first, float& second) const {
        first = 0.0f;
        second = value;
    }
    // Rule 3: outputs 0 and 1.
    virtual void Rule3(float& first, float& second) const {
        first = 0.0f;
        second = 1.0f;
    }
    // Rule 4: the argument.
    virtual float Rule4(float value) const { return value; }
    // Rule 5: a new callback bound to the shared routine (SharedRoutine).
    virtual std::function<void()> Rule5() const { return &SharedRoutine; }
    virtual std::int32_t Rule6() const { return 16; }
    virtual float Rule7() const { return -40.0f; }

    // The shared routine Rule5's callbacks run: it does nothing.
    static void SharedRoutine() {}
};

}  // namespace game
