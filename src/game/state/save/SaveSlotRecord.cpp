#include "game/state/save/SaveSlotRecord.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/core/JsonList.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/UserSettingsBlock.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/script/ScriptVariablesSave.h"
#include "game/state/userdata/UserDataFields.h"

namespace game {

namespace {

const CharacterRecord* FindCharacterRecord(std::int32_t id) {
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<CharacterRecord>() == nullptr)
        return nullptr;
    return MasterData::Instance()->Get<CharacterRecord>(id);
}

// The reduced restore of the slot list: the character around its save block, its character record and its
// parameters; the user data is not touched. A character without a character record does not read.
std::shared_ptr<OwnedCharacter> RestoreForSummary(const std::string& text) {
    auto block = eng::Json::FromJson<CharacterSaveBlock>(text);
    if (!block)
        throw eng::ArgumentException("the saved character text is empty");
    const CharacterRecord* record = FindCharacterRecord(block->CharacterId);
    if (record == nullptr)
        throw eng::ArgumentException(fmt::format("saved character {} names character {}, which has no record",
                                                 block->Id, block->CharacterId));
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
    readError.clear();
    party.clear();
    std::vector<std::shared_ptr<OwnedCharacter>> restored;
    std::optional<UserDataFields::Read> user;
    std::vector<std::int32_t> partyIds;
    // Named as a load names them, so the slot list and a refused load say the same.
    const char* part = "the user data";
    try {
        user = UserDataFields::Parse(userData, [&restored](const std::string& text) {
            restored.push_back(RestoreForSummary(text));
            return restored.back();
        });
        if (!user)
            throw eng::ArgumentException("the text is empty");
        for (const std::string& text : JsonList<std::string>::FromText(user->record.formationText)) {
            auto entry = eng::Json::FromJson<FormationEntryData>(text);
            partyIds.push_back(entry ? entry->CharacterId : 0);
        }
        part = "the settings";
        static_cast<void>(eng::Json::FromJson<UserSettingsBlock>(settingsData));
        part = "the script variables";
        static_cast<void>(ScriptVariables::Read(scriptVariables));
        part = "the field location";
        if (const auto& readLocation = SaveGameHooks::Current().readFieldLocation)
            static_cast<void>(readLocation(fieldLocation));
    } catch (const std::exception& error) {
        readError = fmt::format("{}: {}", part, error.what());
        return;
    }
    playTime = user->record.playTime;
    locationKeyA = user->record.locationKeyA;
    locationKeyB = user->record.locationKeyB;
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

std::optional<SaveSlotRecord> SaveSlotRecord::FromJson(std::string_view text) {
    return eng::Json::FromJson<SaveSlotRecord>(text);
}

}  // namespace game
