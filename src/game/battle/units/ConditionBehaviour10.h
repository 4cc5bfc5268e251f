#pragma once

#include <cstdint>
#include <string>

#include "game/battle/core/OverlayConditionBehaviour.h"
#include "game/battle/core/TimedConditionBehaviours.h"

namespace game {

// Condition 10: the battle's recolour of condition 10 (build variant 6 only) and a periodic change of the
// unit's current HP, the condition's amount (mode 1 of the current and maximum HP) shown as a number: every
// interval (the unit's gauge speed of type 1, the first one halved; every frame under the rule-variant
// flag) while not paused. The unit's affinity to element 6 (build variant 6) scales it: 1 doubles it, 2
// halves it (at least 1), 3 makes it 0, 4 heals by it instead (never above the maximum, never a fallen
// unit). Its effect plays and the motion counter is raised while it holds.
class ConditionBehaviour10 : public OverlayConditionBehaviour, public PausableConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 10;
    static constexpr std::int32_t kAffinityElement = 6;
    static constexpr std::int32_t kVariant6 = 6;

    ConditionBehaviour10() {
        SetConditionId(kConditionId);
        SetMarkFlag(true);
    }

    std::string GetOverlayKey() const override;
    void OnOverlayStart() override;
    void OnOverlayTick() override;
    void OnOverlayEnd() override;
    // The party's effect display switch shows and hides the condition's effects on the view.
    void SetDisplayVisible(bool visible) override;

    // One change of HP as the interval gives it.
    void ApplyHpStep();
    float GetInterval() const { return interval; }
    float GetStepElapsed() const { return elapsed; }

private:
    float ComputeInterval() const;

    bool altImplementation = false;
    float elapsed = 0.0f;
    float interval = 0.0f;
};

}  // namespace game
