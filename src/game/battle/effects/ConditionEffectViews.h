#pragma once

#include "game/battle/effects/AttachedEffectSet.h"

namespace game {

class BattleUnit;

// The condition behaviours' effects on the unit views: each view holds one attached effect set (made with
// the first effect attached to it), whose groups are keyed by effect id and tagged with their condition.
class ConditionEffectViews {
public:
    // Installs the attach, remove, finished, count and table members of ConditionEffectSeams, and the
    // condition behaviours' effect display (ViewConditionEffectDisplay).
    static void Register();
    // The set on the unit's view; null without a view, or without a set unless `create`.
    static AttachedEffectSet* SetOf(const BattleUnit& unit, bool create);
};

}  // namespace game
