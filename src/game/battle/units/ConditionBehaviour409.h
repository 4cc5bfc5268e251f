#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 409: a party unit floats, bobbing on its view's offset 0 by a sine of the game time (2.5 pi a
// second times its speed, one of 0.8 to 1.2 drawn at the start) a sixteenth of its sprite's height high
// around a tenth of it; the bob runs every frame (OnUpdate). A foe does not float.
class ConditionBehaviour409 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 409;
    static constexpr std::int32_t kOffsetKey = 0;
    static constexpr float kPhaseRate = 7.853982f;

    ConditionBehaviour409() { SetConditionId(kConditionId); }
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsActive() const { return active; }
    float GetSpeed() const { return speed; }
    float GetAmplitude() const { return amplitude; }
    float GetBaseHeight() const { return baseHeight; }

private:
    float amplitude = 0.0f;
    float speed = 1.0f;
    float baseHeight = 0.0f;
    bool active = false;
};

}  // namespace game
