#pragma once

#include "game/battle/ai/AiController.h"

namespace game {

// The controller of every party member's unit: it builds the unit's behaviour (an IdleBehaviour while the
// battle's party switch is set; else what the hub's unit rules or the build variant's implementation C want
// for the unit (so a condition that gives the unit's will back rebuilds the behaviour of the conditions that
// remain), an AutoBattleBehaviour while the menu host's open flag is on, or the unit rules' or the variant's
// behaviour for the unit's identity, by default a PartyInputBehaviour), forwards the unit's turns to it and
// rolls the counters of a hit unit.
class PartyUnitController final : public AiController {
public:
    // The hit units' counter condition, its chance and the category of the commands counters answer.
    static constexpr std::int32_t kCounterCondition = 613;
    static constexpr std::int32_t kCounterChance = 75;
    static constexpr std::int32_t kCounterVariant = 6;

    // See the class comment. A variant that answers no behaviour for the unit's identity (no party-input
    // behaviour registered) is a NullReferenceException naming the unit.
    void CreateBehaviour() override;
    // The behaviour's Act.
    void Act() override;
    // When the command is of category 1: in build variant 6 the armed counter roll (CounterRoll), then the
    // 626 reaction, then, for an attacker of the other side and a unit holding 613, a basic counter (kind 1,
    // counter flag set) on rolls 0 to 74. A counter goes through the time system's counter entry (when the
    // battle runs a BattleTimeSystem) and is submitted; without one the behaviour hears the hit (OnHitA).
    void OnHit(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
               const MasterRecord* command, const MasterRecord* item) override;
    void OnHitA(const UnitList&, BattleUnit*, std::int32_t, const MasterRecord*,
                const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, std::int32_t, const MasterRecord*,
                const MasterRecord*) override {}
    std::int32_t OnResult(const UnitList&, BattleUnit*, std::int32_t, const MasterRecord*,
                          const MasterRecord*) override {
        return 0;
    }
    void OnOutcome(const UnitList&, BattleUnit*, std::int32_t, const MasterRecord*,
                   const MasterRecord*) override {}
    bool TryReact() override { return false; }
    // The party controller is the one that takes the command menu's choices.
    bool IsCommandMenuController() const override { return true; }
    // The behaviour's ActAlt.
    void NotifyPair(std::int32_t first, std::int32_t second) override;
};

}  // namespace game
