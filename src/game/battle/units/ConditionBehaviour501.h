#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

class OwnedCharacter;

// Condition 501 links its unit (the bearer) to another unit, the first of the bearer's linked units
// (BattleUnit::auxObjectA): at its start a party bearer's character records the link (the linked unit's
// record id and key, OwnedCharacter::SetLinkedId and SetLinkedKey). Its end frees the linked unit: one busy
// count lower, its gauge started again from empty, one record of condition 515 off its list; the character's
// link goes back to 0 and the time system hears that the bearer is busy. A bearer without a linked unit
// records and frees nothing.
class ConditionBehaviour501 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 501;
    // The condition the linked unit holds while it is linked.
    static constexpr std::int32_t kLinkedUnitCondition = 515;

    ConditionBehaviour501() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnEnd() override;

    BattleUnit* GetBearer() const { return bearer_; }
    BattleUnit* GetLinkedUnit() const { return linkedUnit_; }
    std::int32_t GetExtra() const { return extra_; }

    // The record id a link records for the linked unit: its source record's id (0 without a unit or a
    // record).
    static std::int32_t LinkedRecordIdOf(const BattleUnit* linked);
    // The character of a party unit (null for a foe or without a unit).
    static OwnedCharacter* CharacterOf(const BattleUnit* unit);

private:
    BattleUnit* bearer_ = nullptr;
    BattleUnit* linkedUnit_ = nullptr;
    std::int32_t extra_ = 0;
};

}  // namespace game
