#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 7: holds its unit in actor state 25 (busy, locked, its actions stopped) with the condition's
// effect; in build variant 6, once its first counter is spent and its time passes the record's threshold
// (int 8), it asks once for command 1455 on the unit. Its firing (a cure by the record's trigger) empties
// the gauge, and so does its end when it asked for the command; the end lets the unit go standing. The
// party's effect display switch shows and hides its effects.
class ConditionBehaviour7 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 7;
    static constexpr std::int32_t kHeldState = 25;
    static constexpr std::int32_t kCommandId = 1455;
    static constexpr std::int32_t kVariant6 = 6;

    ConditionBehaviour7() {
        SetConditionId(kConditionId);
        SetMarkFlag(true);
    }

    void OnStart() override;
    void OnUpdate() override;
    void OnBeforeTrigger() override;
    void OnEnd() override;
    void SetDisplayVisible(bool visible) override;
    bool IsCommandQueued() const { return commandQueued; }

private:
    bool commandQueued = false;
};

}  // namespace game
