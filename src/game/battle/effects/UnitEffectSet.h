#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/effects/AttachedEffectSet.h"

namespace game {

class ConditionRecord;

// The attached effect set of a view drawn from an animated sprite set: beside its effects it keeps the
// conditions and the look its view shows now, and whether those conditions ask for the set's own effect
// (condition 621 or 684). Main thread only.
class UnitEffectSet : public AttachedEffectSet {
public:
    using ConditionList = std::vector<const ConditionRecord*>;

    // The conditions (none without a list) and the look the view shows.
    void SetUpForUnit(const ConditionList* conditions, std::int32_t newLookId);
    const ConditionList& GetConditions() const { return conditions_; }
    std::int32_t GetLookId() const { return lookId_; }

    // Whether the view's conditions ask for the set's effect.
    bool effectFlag = false;

    std::string TypeName() const override { return "UnitEffectSet"; }

private:
    ConditionList conditions_;
    std::int32_t lookId_ = 0;
};

}  // namespace game
