#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/Seam.h"

namespace game {

class BattleUnitView;
class ConditionRecord;

// The unit views' calls to their attached effect set, which battle/effects owns and fills in at start-up
// (ConditionEffectViews::Register). While a member is empty the view has no effect set: its set-up links
// nothing and its refresh and its showing change nothing. Main thread only.
struct UnitViewEffectSeams : Seam<UnitViewEffectSeams> {
    // The view's effect set made ready for the battle: it shows its effects on the view's body and keeps the
    // position key of the view's place (a sprite unit's asset path record; 0 for a foe's view).
    std::function<void(BattleUnitView& view, std::int32_t positionKey)> setUp;
    // The set's effects placed again on the body as it faces now.
    std::function<void(BattleUnitView& view)> refresh;
    // A sprite unit view's new look: its unit effect set takes the conditions, the look id and the effect
    // flag and places its effects again (nothing for a set of another kind).
    std::function<void(BattleUnitView& view, const std::vector<const ConditionRecord*>* conditions,
                       std::int32_t lookId, bool effectFlag)>
        refreshUnitLook;
    // The set's object shown or hidden with the view.
    std::function<void(BattleUnitView& view, bool shown)> setShown;

    static void SetUp(BattleUnitView& view, std::int32_t positionKey = 0) {
        if (const auto& call = Current().setUp)
            call(view, positionKey);
    }
    static void Refresh(BattleUnitView& view) {
        if (const auto& call = Current().refresh)
            call(view);
    }
    static void RefreshUnitLook(BattleUnitView& view, const std::vector<const ConditionRecord*>* conditions,
                                std::int32_t lookId, bool effectFlag) {
        if (const auto& call = Current().refreshUnitLook)
            call(view, conditions, lookId, effectFlag);
    }
    static void SetShown(BattleUnitView& view, bool shown) {
        if (const auto& call = Current().setShown)
            call(view, shown);
    }
};

}  // namespace game
