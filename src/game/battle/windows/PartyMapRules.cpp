/*
 * Answers party and map questions from script variables, master records and the current location,
 * keeping no state of its own between calls here.
 */
#include "game/battle/windows/PartyMapRules.h"

#include <algorithm>

#include "game/data/master/LocationRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

std::int32_t PartyMapRules::Flag(std::int32_t kind, std::int32_t index) {
    return ScriptVariables::Instance().Get(static_cast<ScriptVariableKind>(kind), index);
}

// Absent parties and empty ones both answer false; one party holding the id is enough.
bool PartyMapRules::AnyHas(const std::optional<Parties>& parties, std::int32_t characterId) {
    if (!parties.has_value())
        return false;
    return std::any_of(parties->begin(), parties->end(), [characterId](const auto& members) {
        return std::find(members.begin(), members.end(), characterId) != members.end();
    });
}

bool PartyMapRules::IsAreaFlaggedWithMember329() const {
    if (!MasterData::HasInstance())
        return false;
    const eng::Ref<MasterData>& data = MasterData::Instance();
    const LocationRecord* map = data->Get<LocationRecord>(FieldLocationState::Instance().location.mapId);
    // Follows the current location's map id to its LocationRecord, whose value 11 is the id of the
    // MapRecord tested next. A missing record at either step ends in false.
    const MapRecord* area = map != nullptr ? data->Get<MapRecord>(map->GetInt(11)) : nullptr;
    if (area == nullptr || area->GetInt(1) == 0)
        return false;
    const auto members = UserDataManager::Instance().GetPartyCharacters();
    return std::any_of(members.begin(), members.end(), [](const auto& character) {
        return character != nullptr && character->GetCharacterId() == kAreaMember;
    });
}

bool PartyMapRules::CanUseHere() const {
    const std::int32_t mapId = FieldLocationState::Instance().location.mapId;
    // These refusals come first, so no later flag can lift them.
    if (mapId == kBlockedMapA || mapId == kBlockedMapB || Flag(2, 47) == 1)
        return false;
    // Outranks the last test: with 203 and 195 both at 1 the answer is still true.
    if (Flag(0, 203) == 1)
        return true;
    return Flag(0, 195) != 1;
}

std::int32_t PartyMapRules::ScaleFor322(std::int32_t value, const std::optional<Parties>& parties) const {
    // The division drops the fraction toward zero: 100 becomes 66, and -100 becomes -66.
    return AnyHas(parties, kScalingMember) ? static_cast<std::int32_t>(static_cast<double>(value) / 1.5)
                                           : value;
}

}  // namespace game
