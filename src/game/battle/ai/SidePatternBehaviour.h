#pragma once

#include <cstdint>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// A unit that acts from its monster record's first pattern group (int 66), for either side: while the side
// flag is clear its foes are the party and its friends the enemy side, while it is set the two swap. It
// chooses on installation (kind 5), on every turn (kind 0) and whenever its side flag is set (kind 2).
class SidePatternBehaviour final : public AiBehaviourBase {
public:
    // Condition 601 forces ability 1; a unit matching condition 2 does not open with it.
    static constexpr std::int32_t kForcingCondition = 601;
    static constexpr std::int32_t kForcedAbility = 1;
    static constexpr std::int32_t kQuietCondition = 2;
    static constexpr std::int32_t kOpeningKind = 5;
    static constexpr int kPatternGroupColumn = 66;

    SidePatternBehaviour(std::int32_t monsterId, bool sideFlag)
        : monsterId_(monsterId), sideFlag_(sideFlag) {}

    // Binds, then chooses with kind 5.
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
    void Act() override { Choose(0); }
    // The cancel check.
    void ActAlt() override { CancelIfHalted(); }
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // Stores the flag, then chooses with kind 2.
    void SetSideFlag(bool sideFlag);
    bool GetSideFlag() const { return sideFlag_; }
    // Rolls the ability (see the source), picks its targets by its target kind (int 18) and nature (int 7;
    // 1 and 2 are offensive, 3 keeps to the units able to act) and submits it with the auto flag set. A
    // missing monster record writes a line to the battle log; no row, no ability or no target: nothing.
    void Choose(std::int32_t kind);

private:
    std::int32_t monsterId_;
    bool sideFlag_;
};

}  // namespace game
