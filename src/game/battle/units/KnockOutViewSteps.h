#pragma once

namespace game {

class BattleUnit;

// What a knock-out's end (battle/core's ConditionBehaviour5) shows on the unit's view: a party member's
// second renderer shown again; a foe's body and second renderer enabled, its slot script started again, its
// body tinted opaque white and its actor asked for state 29. Nothing for a unit without a view. Start-up
// calls Register.
class KnockOutViewSteps {
public:
    static constexpr int kRevivedEnemyState = 29;

    KnockOutViewSteps() = delete;
    static void Register();
    static void Revive(BattleUnit& unit);
};

}  // namespace game
