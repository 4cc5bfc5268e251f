/*
 * Keeps the message variables that show character names in step with the names held in the store.
 * A rename writes the name to the character first and then publishes it through the variable of
 * that character's record, while a refresh rebuilds the variables from defaults and held names.
 * Both paths start from the same check that master data and message tables exist, and both end by
 * telling the table hook, if one is registered.
 */
#include "game/state/party/CharacterNames.h"

#include <algorithm>

#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/StaticTableHook.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// The master table of the message variables that show the characters' names: text 0 the variable, text 1
// the message key of the default name, int 1 the character record id.
using NameVariableRecord = Table81Record;

// Whether master data and the message tables are there to set name variables with, and the name-variable
// table has loaded.
const RecordDictionary<NameVariableRecord>* NameVariables() {
    // The instance checks come first because the table query goes through the instance; a null
    // answer makes both callers leave without touching a variable.
    if (!MasterData::HasInstance() || !MessageTable::HasInstance() ||
        MasterData::Instance()->GetTable<NameVariableRecord>() == nullptr)
        return nullptr;
    return MasterData::Instance()->GetAll<NameVariableRecord>();
}

}  // namespace

void CharacterNames::SetByQuery(std::int32_t characterId, const std::string& name) {
    OwnedCharacter* character = CharacterLookup::FindOrReport(characterId, "its name is not set");
    if (character == nullptr)
        return;
    character->SetName(name);
    // Publishing goes by the character record id, not the instance id passed in, because the
    // name-variable rows are keyed by record.
    PublishNameVariable(character->GetCharacterId());
}

void CharacterNames::PublishNameVariable(std::int32_t characterRecordId) {
    const auto* variables = NameVariables();
    if (variables == nullptr)
        return;
    const NameVariableRecord* variable = variables->FindFirst(
        [characterRecordId](const NameVariableRecord& row) { return row.GetInt01() == characterRecordId; });
    if (variable == nullptr)
        return;
    // The name is read back from the store, so it has to be set on the character before this runs.
    const auto& characters = UserDataManager::Instance().Characters();
    const auto character =
        std::find_if(characters.begin(), characters.end(), [characterRecordId](const auto& held) {
            return held != nullptr && held->GetCharacterId() == characterRecordId;
        });
    if (character == characters.end())
        return;
    MessageTable::Instance()->SetVariable(variable->GetString0(), (*character)->GetName());
    // The hook gets the instance id of the character found, not the record id this method was
    // called with.
    if (const auto* hook = ServiceHub::Instance().Hook<StaticTableHook>())
        hook->NotifyChanged((*character)->GetId());
}

void CharacterNames::RefreshNameVariables() {
    const auto* variables = NameVariables();
    if (variables == nullptr)
        return;
    MessageTable& messages = *MessageTable::Instance();
    // Defaults go in before the given names; the other way round they would overwrite the names of
    // the characters held.
    for (const NameVariableRecord& variable : *variables)
        messages.SetVariable(variable.GetString0(), messages.Get(variable.GetString1()));
    for (const auto& character : UserDataManager::Instance().Characters()) {
        if (character == nullptr)
            continue;
        const std::int32_t recordId = character->GetCharacterId();
        const NameVariableRecord* variable = variables->FindFirst(
            [recordId](const NameVariableRecord& row) { return row.GetInt01() == recordId; });
        if (variable != nullptr)
            messages.SetVariable(variable->GetString0(), character->GetName());
    }
    // One rebuild after both passes, so the hook sees the finished set of variables and not the
    // defaults in between.
    if (const auto* hook = ServiceHub::Instance().Hook<StaticTableHook>())
        hook->Rebuild();
}

}  // namespace game
