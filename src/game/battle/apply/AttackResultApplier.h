#pragma once

#include <cstdint>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleAction;

// The standard applier of an attack-like effect. No effect kind creates it yet: the factory's table gives
// the physical hit (kind 11, whose parameters A and B mean the hit's own rule) the standard applier, and
// this applier reads A 1 as random targeting. Before the results are worked out a
// covering ally may take a single foe's place, parameter A 1 replaces the targets with B random draws (a unit
// drawn twice stands twice; none for B of 0 or less), and a command of scope 13 has its targets chosen
// afresh by the variant. A party actor's equipment adds the appliers of its effect sets, each bound to its
// entry. In build variant 6 the basic attack (command 1) with the first hand, or with the hand left to be
// derived when the variant's rules ask for it, ends its display 0.15 s after it was armed, popups or not.
class AttackResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kRandomTargets = 1;
    static constexpr std::int32_t kBasicAttackCommand = 1;
    static constexpr std::int32_t kRetargetScope = 13;
    static constexpr std::int32_t kRetargetType = 7;
    static constexpr float kQuickSeconds = 0.15f;

    void RetargetIfEmpty() override;
    void ArmDisplayTimer() override;
    bool IsDisplayFinished() override;
    EntryList GetCommandFollowEntries(BattleAction& action) override { return GetExtraAppliers(action); }
    // The appliers of the effect sets of the equipment a party actor attacks with, in equipment order; none
    // for a foe or when the variant's rules allow no equipment effects.
    EntryList GetExtraAppliers(BattleAction& action) const;

    bool IsQuickDisplay() const { return quickDisplay_; }

private:
    bool quickDisplay_ = false;
    float quickTimer_ = 0.0f;
};

}  // namespace game
