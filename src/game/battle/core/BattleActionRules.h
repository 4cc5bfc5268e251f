#pragma once

#include "game/state/owned/BattleAction.h"

namespace game {

// Rules of a battle action that its appliers ask.
class BattleActionRules {
public:
    BattleActionRules() = delete;

    // The action kind whose party actor takes the other of its two class entries.
    static constexpr std::int32_t kOtherClassKind = 1;

    // Whether a party actor's own class entry applies to the action (true) or the other one: the other for
    // an action of kind 1, its own for every other kind.
    static bool UsesOwnClass(const BattleAction& action) { return action.kind != kOtherClassKind; }
};

}  // namespace game
