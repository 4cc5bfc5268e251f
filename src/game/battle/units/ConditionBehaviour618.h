#pragma once

#include <array>
#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

class MasterRecord;

// Condition 618, the block chance: while it holds, a party unit's view shows reaction mark 86, and each
// physical blow of a command of category 1 aimed at the unit is blocked in half of the rolls (the damage
// rules ask RollChance). A roll that blocks leaves the chance active until a reader clears it: the result
// applier shows the blocked blow as a miss, the counter roll arms the unit's counter from it.
class ConditionBehaviour618 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 618;
    // The reaction mark a party unit's view shows while the condition holds.
    static constexpr std::int32_t kReactionMark = 86;
    // The command category whose blows the chance applies to.
    static constexpr std::int32_t kBlockedCategory = 1;
    // The chance in percent.
    static constexpr int kChancePercent = 50;
    // The field maps on which the chance never applies (the game's arena maps, whose fights are fought
    // without it); no map of the sample is among them.
    static constexpr std::array<std::int32_t, 7> kExcludedMaps = {9101, 9102, 9103, 9104, 9105, 9106, 9107};

    ConditionBehaviour618() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnEnd() override;

    // Rolls the chance for a blow of the command: none on an excluded map or for a command whose category
    // is not 1; otherwise a uniform roll of 0 to 99 below 50. The answer is also the active chance.
    bool RollChance(const MasterRecord* command);
    bool IsChanceActive() const { return chanceActive_; }
    void ClearChance() { chanceActive_ = false; }
    // The chance's flag itself, which the counter roll reads and clears.
    bool* ChanceFlag() { return &chanceActive_; }

    // The unit's condition-618 behaviour; null without a unit or when the unit holds none.
    static ConditionBehaviour618* Of(BattleUnit& unit);

private:
    void SetMark(bool on);

    bool chanceActive_ = false;
};

}  // namespace game
