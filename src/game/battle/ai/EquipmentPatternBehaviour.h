#pragma once

#include <cstdint>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// A party member's behaviour that rolls over one of five fixed weight tables, chosen once, at installation,
// from its conditions and the two accessories it wears; it acts on installation (kind 2) and on every turn
// (kind 0).
class EquipmentPatternBehaviour final : public AiBehaviourBase {
public:
    // The selector: 4 for a unit holding 607; else by the accessory ids 296 and 297 in slots 5 and 6: 3 both,
    // 2 only 296, 1 only 297, 0 neither.
    static constexpr std::int32_t kTurnedCondition = 607;
    static constexpr std::int32_t kFirstAccessory = 296;
    static constexpr std::int32_t kSecondAccessory = 297;

    // Binds, fixes the selector, then chooses with kind 2.
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
    void Act() override { Choose(0); }
    // The cancel check.
    void ActAlt() override { CancelIfHalted(); }
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // Draws an ability of the selector's table (a roll of 100 against the running sum of the weights),
    // picks its targets by its target kind (int 18) and submits it. A selector outside 0 to 4 writes a line
    // to the battle log; no ability record or no target: nothing.
    void Choose(std::int32_t kind);

    std::int32_t GetSelector() const { return selector_; }
    // A selector set from outside (it is otherwise fixed at Init).
    void SetSelector(std::int32_t selector) { selector_ = selector; }

private:
    std::int32_t selector_ = 0;
};

}  // namespace game
