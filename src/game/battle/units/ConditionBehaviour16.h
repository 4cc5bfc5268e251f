#pragma once

#include "game/battle/units/ValueConditionBehaviour.h"

namespace game {

// Condition 16 holds minus its record's int 10 as its value (GetModifierValue), shows its effect while it
// holds and counts the seconds of engine frame time since its start (GetElapsedSeconds), which the event
// scripts read.
class ConditionBehaviour16 : public ValueConditionBehaviour<16, true> {
public:
    void OnUpdate() override;
    float GetElapsedSeconds() const { return elapsedSeconds_; }

private:
    float elapsedSeconds_ = 0.0f;
};

}  // namespace game
