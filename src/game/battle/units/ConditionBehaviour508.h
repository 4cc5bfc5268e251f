#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 508's behaviour, for a variant factory (this game's factory gives id 508 the default behaviour):
// a party unit's character records the record id of the first of the unit's linked units
// (BattleUnit::auxObjectA, ConditionBehaviour501::LinkedRecordIdOf) as its linked id, at the start and again
// whenever the party is refreshed. A foe, or a unit linked with nobody, records nothing; the end leaves the
// id as it is.
class ConditionBehaviour508 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 508;

    ConditionBehaviour508() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnPartyRefreshed() override;

private:
    void RecordLink();
};

}  // namespace game
