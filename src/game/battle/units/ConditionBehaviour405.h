#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 405, stacking: the unit's first behaviour of the condition gains a stack every interval (the
// unit's gauge-paced interval, on the stack clock: scaled time, once a frame) and for every further
// application (whose own behaviour stays inactive), shows the stacks as the body's stack amount (count /
// maximum, scaled by the sprite's height against the reference height) and, once the stacks reach the
// maximum (the game constant StackingConditionLimit, 4 without it), gives the unit condition 11 once; later
// stacks stay capped. The refresh pass counts the stacks again from the unit's condition list; a running
// clock keeps its time there and never loses the stacks it has added.
class ConditionBehaviour405 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 405;
    static constexpr std::int32_t kFullConditionId = 11;
    // The game constant: its int gives the maximum stack count, its second int the reference height of a
    // party unit's sprite.
    static constexpr const char* kLimitKey = "StackingConditionLimit";
    // What a table without the constant gives.
    static constexpr std::int32_t kDefaultLimit = 4;
    static constexpr float kDefaultReferenceHeight = 24.0f;
    // The body material's stack amount.
    static constexpr const char* kStackAmountProperty = "_StackAmount";

    ConditionBehaviour405() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnUpdate() override;
    void OnStackClock() override;
    void OnPartyRefreshed() override;
    void OnEnd() override;
    // Adds stacks: the count, the shown amount, condition 11 at the maximum; with restart the clock starts
    // again on a fresh interval.
    void AddStacks(std::int32_t added, bool restart);

    std::int32_t GetCount() const { return count; }
    std::int32_t GetMaxCount() const { return maxCount; }
    bool IsActive() const { return active; }

private:
    std::int32_t CountRecords() const;
    void ShowAmount();

    std::int32_t count = 1;
    std::int32_t maxCount = 4;
    float elapsed = 0.0f;
    float interval = 0.0f;
    bool isFirst = false;
    bool active = false;
    float heightRef = 24.0f;
    float factor = 1.0f;
};

}  // namespace game
