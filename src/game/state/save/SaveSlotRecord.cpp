#include "game/state/save/SaveSlotRecord.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/core/JsonList.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserRecord.h"

namespace game {

namespace {

const CharacterRecord* FindCharacterRecord(std::int32_t id) {
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<CharacterRecord>() == nullptr)
        return nullptr;
    return MasterData::Instance()->Get<CharacterRecord>(id);
}

// The reduced restore of the slot list: the character around its save block, its character record and its
// parameters; the user data is not touched.
std::shared_ptr<OwnedCharacter> RestoreForSummary(const std::string& text) {
    auto block = eng::Json::FromJson<CharacterSaveBlock>(text);
    if (!block)
        return nullptr;
    const CharacterRecord* record = FindCharacterRecord(block->CharacterId);
    if (record == nullptr) {
        eng::Debug::LogWarning(
            fmt::format("A saved character names character {}, which has no record; the slot shows as empty",
                        block->CharacterId));
        return nullptr;
    }
    auto character = std::make_shared<OwnedCharacter>(std::move(*block));
    // The command records the real restore looks the linked ids up in: a finder that finds nothing would
    // warn that every saved command is missing each time a slot is read for the list.
    character->RestoreCollections(
        [](std::int32_t id) -> const MasterRecord* { return RecordLookup::Find<CommandRecord>(id); });
    character->SetCharacterRecord(record, false);
    return character;
}

}  // namespace

void SaveSlotRecord::BuildSummary() {
    isValid = false;
    party.clear();
    std::optional<UserRecord> user;
    std::vector<std::shared_ptr<OwnedCharacter>> restored;
    std::vector<std::int32_t> partyIds;
    try {
        user = eng::Json::FromJson<UserRecord>(userData);
        if (!user)
            return;
        for (const std::string& text : JsonList<std::string>::FromText(user->charactersText)) {
            auto character = RestoreForSummary(text);
            if (character == nullptr)
                return;
            restored.push_back(std::move(character));
        }
        for (const std::string& text : JsonList<std::string>::FromText(user->formationText)) {
            auto entry = eng::Json::FromJson<FormationEntryData>(text);
            partyIds.push_back(entry ? entry->CharacterId : 0);
        }
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(
            fmt::format("Save slot {} does not read ({}); it shows as empty", slotId, error.what()));
        return;
    }
    playTime = user->playTime;
    locationKeyA = user->locationKeyA;
    locationKeyB = user->locationKeyB;
    for (std::int32_t id : partyIds) {
        std::shared_ptr<OwnedCharacter> found;
        for (const auto& character : restored)
            if (character->GetId() == id) {
                found = character;
                break;
            }
        party.push_back(std::move(found));
    }
    isValid = true;
}

std::string SaveSlotRecord::ToJson() const {
    return eng::Json::ToJson(*this);
}

std::optional<SaveSlotRecord> SaveSlotRecord::FromJson(const std::string& text) {
    return eng::Json::FromJson<SaveSlotRecord>(text);
}

}  // namespace game
