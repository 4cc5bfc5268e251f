/*
 * Answers two read-only questions about a character: whether a record is open to it, judged by its
 * save value, and whether a command is, judged by the base provider, a hook and its id list.
 */
#include "game/state/party/Variant6CharacterChecks.h"

#include <algorithm>

#include "game/data/hooks/CommandListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

bool Variant6CharacterChecks::CanUseRecord(const OwnedCharacter& character,
                                           const MasterRecord* record) const {
    if (record == nullptr)
        return false;
    // With record 8, a save value of 7 answers false and 8 answers true; other ids skip the level
    // test.
    return record->GetId() != kLevelledRecord || HasLevel(character, kLevelledRecordLevel);
}

bool Variant6CharacterChecks::HasLevel(const OwnedCharacter& character, std::int32_t level) {
    return character.GetSaveValue156() >= level;
}

bool Variant6CharacterChecks::CanUseCommand(const OwnedCharacter& character,
                                            const MasterRecord* characterRecord,
                                            const MasterRecord* command) const {
    // A refusal by the base class is final, so the code below can only narrow its answer.
    if (!RecordFilterProvider::CanUseCommand(character, characterRecord, command))
        return false;
    // Which member is the special one is the command entry provider's word; without it no member is.
    const CommandListHook* specialTest = ServiceHub::Instance().Hook<CommandListHook>();
    if (command == nullptr || command->GetId() != kGrantedCommand || specialTest == nullptr ||
        !specialTest->TestId(character.GetCharacterId()))
        return true;
    const auto& ids = character.IdListA();
    // Either item is enough.
    return std::find(ids.begin(), ids.end(), kGrantingItemA) != ids.end() ||
           std::find(ids.begin(), ids.end(), kGrantingItemB) != ids.end();
}

}  // namespace game
