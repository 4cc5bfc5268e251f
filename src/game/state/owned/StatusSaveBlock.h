#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonMapping.h"
#include "game/state/owned/ParameterKind.h"

namespace game {

// The saved part of a party member status: current HP and MP, the charge tables and the condition ids as
// JSON texts of their own, and the permanent bonuses (raised by items and events) per parameter kind. The
// field names are keys of the save format.
struct StatusSaveBlock {
    std::int32_t CurrentHp = 0;
    std::int32_t CurrentMp = 0;
    // JsonDictionary of the current charges by charge kind.
    std::string ChargesJson;
    // JsonDictionary of the permanent charge increases by charge kind.
    std::string PermanentChargesJson;
    std::int32_t Bonus1 = 0;
    std::int32_t Bonus2 = 0;
    std::int32_t Bonus3 = 0;
    std::int32_t Bonus4 = 0;
    std::int32_t Bonus5 = 0;
    std::int32_t Bonus6 = 0;
    std::int32_t Bonus7 = 0;
    std::int32_t Bonus8 = 0;
    std::int32_t Bonus9 = 0;
    std::int32_t Bonus10 = 0;
    std::int32_t Bonus11 = 0;
    std::int32_t Bonus12 = 0;
    std::int32_t Bonus13 = 0;
    std::int32_t Bonus14 = 0;
    std::int32_t Bonus15 = 0;
    std::int32_t Bonus16 = 0;
    std::int32_t Bonus17 = 0;
    std::int32_t Bonus18 = 0;
    std::int32_t Bonus19 = 0;
    std::int32_t Bonus21 = 0;
    std::int32_t Bonus203 = 0;
    std::int32_t Bonus202 = 0;
    std::int32_t Bonus204 = 0;
    std::int32_t Bonus23 = 0;
    std::int32_t Bonus24 = 0;
    // JsonList of the ids (int 0) of the condition records the member carries, in list order.
    std::string ConditionsJson;

    // The permanent bonus field of a kind (kinds 1 to 19, 21, 23, 24, 202, 203 and 204); null for the others.
    std::int32_t* PermanentBonusField(ParameterKind kind);
    const std::int32_t* PermanentBonusField(ParameterKind kind) const {
        return const_cast<StatusSaveBlock*>(this)->PermanentBonusField(kind);
    }

    friend bool operator==(const StatusSaveBlock&, const StatusSaveBlock&) = default;
};

FIELDS(StatusSaveBlock, CurrentHp, CurrentMp, ChargesJson, PermanentChargesJson, Bonus1, Bonus2, Bonus3,
       Bonus4, Bonus5, Bonus6, Bonus7, Bonus8, Bonus9, Bonus10, Bonus11, Bonus12, Bonus13, Bonus14, Bonus15,
       Bonus16, Bonus17, Bonus18, Bonus19, Bonus21, Bonus203, Bonus202, Bonus204, Bonus23, Bonus24,
       ConditionsJson);

}  // namespace game
