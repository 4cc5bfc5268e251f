#include "game/state/party/CharacterCreation.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/json/JsonMapping.h"
#include "game/core/JsonDictionary.h"
#include "game/data/hooks/CharacterLearnHook.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/CommandChangeHook.h"
#include "game/data/hooks/RecordValueRule.h"
#include "game/data/hooks/RecordValueSelectorHook.h"
#include "game/data/hooks/RestoreHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordFilters.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/LevelCurve.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCommandUser.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterJobs.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CharacterNames.h"
#include "game/state/party/DataQuery.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// Character int columns of the six starting commands and of the six starting equipment items.
constexpr std::int32_t kFirstCommandColumn = 33;
constexpr std::int32_t kFirstEquipmentColumn = 39;
constexpr std::int32_t kEquipmentSlots = 6;

void AddIfAbsent(std::vector<std::int32_t>& list, std::int32_t id) {
    if (std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

const MasterRecord* FindCommand(std::int32_t id) {
    return RecordLookup::Find<CommandRecord>(id);
}

// The starting abilities of each learn set (int 1 the set, int 2 the ability), and the rule of each command
// granted to every character (int 1 the grant mode, int 2 the command). The grant table is the one that both
// creation and restore read.
using InitialAbilityRecord = Table32Record;
using CommandGrantRecord = Table40Record;

// A saved equipment map: slot -> the JSON of the stored item.
using EquipmentTexts = JsonDictionary<std::int32_t, std::string>;

// The stored item a saved equipment slot holds; empty when its text does not read.
std::optional<OwnedItemData> ReadSavedItem(const std::string& text) {
    try {
        return eng::Json::FromJson<OwnedItemData>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Commands of kinds 2, 5 and 6 (int 3) are given to every character, as their grant rows allow.
bool IsGrantedKind(const CommandRecord& command) {
    const std::int32_t kind = command.GetInt(3);
    return kind == 2 || kind == 5 || kind == 6;
}

const CommandGrantRecord* FindGrant(std::int32_t commandId) {
    const auto* grants = RecordLookup::All<CommandGrantRecord>();
    if (grants == nullptr)
        return nullptr;
    return grants->FindFirst(RecordFilters::IsRecordColumn2Equal(commandId));
}

// Mode 1 grants always, mode 2 in the ordinary edition, mode 3 in the other one; other modes never.
bool GrantApplies(const CommandGrantRecord& grant) {
    const bool otherEdition = ConfigManager::Instance().GetFixedFlag();
    const std::int32_t mode = grant.GetInt01();
    return mode == 1 || (mode == 2 && !otherEdition) || (mode == 3 && otherEdition);
}

// A new character's granted commands: each one without a grant row or whose row applies, appended even when
// the character holds it already.
void GrantCommands(OwnedCharacter& character) {
    const auto* commands = RecordLookup::All<CommandRecord>();
    if (commands == nullptr)
        return;
    for (const CommandRecord& command : *commands) {
        if (!IsGrantedKind(command))
            continue;
        const CommandGrantRecord* grant = FindGrant(command.GetId());
        if (grant == nullptr || GrantApplies(*grant))
            character.LinkedRecords().push_back(&command);
    }
}

// A restored character's granted commands brought in line with the grant rows of the current data: a row
// that applies adds its command once, any other row takes it away. Commands without a row stay as saved.
void RepairGrantedCommands(OwnedCharacter& character) {
    const auto* commands = RecordLookup::All<CommandRecord>();
    if (commands == nullptr)
        return;
    auto& held = character.LinkedRecords();
    for (const CommandRecord& command : *commands) {
        if (!IsGrantedKind(command))
            continue;
        const CommandGrantRecord* grant = FindGrant(command.GetId());
        if (grant == nullptr)
            continue;
        const auto found = std::find(held.begin(), held.end(), &command);
        if (GrantApplies(*grant)) {
            if (found == held.end())
                held.push_back(&command);
        } else if (found != held.end()) {
            held.erase(found);
        }
    }
}

}  // namespace

void CharacterCreation::CreateFromMaster(const CharacterRecord* record, const std::string& name) {
    if (record == nullptr) {
        eng::Debug::LogError("A character cannot be created without its character record");
        return;
    }
    UserDataManager& user = UserDataManager::Instance();
    auto character = std::make_shared<OwnedCharacter>();
    character->SetId(static_cast<std::int32_t>(user.Characters().size()) + 1);
    character->SetActive(true);
    if (name.empty()) {
        character->SetName(MessageTable::HasInstance()
                               ? MessageTable::Instance()->Get(record->GetNameKey(), true)
                               : std::string());
    } else {
        character->SetName(name);
    }
    character->SetCharacterRecord(record, true);

    for (std::int32_t column = kFirstCommandColumn; column < kFirstCommandColumn + 6; ++column)
        if (const MasterRecord* command = FindCommand(record->GetInt(column)))
            character->LinkedRecords().push_back(command);

    // Starting abilities: the rows of the record's learn set, each with the first item that teaches it.
    if (const auto* rows = RecordLookup::All<InitialAbilityRecord>()) {
        const std::int32_t threshold = RecordValueRule::GetMinimumValue();
        const bool drawsValue = ConfigManager::UsesInitialLearnValue();
        for (const InitialAbilityRecord& row : *rows) {
            if (row.GetInt01() != record->GetLearnSetId())
                continue;
            const std::int32_t abilityId = row.GetInt02();
            const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(abilityId);
            const ContentRecord* item =
                ability != nullptr ? CharacterLearning::TeachingItem(ability->GetId()) : nullptr;
            auto entry = std::make_shared<IdPairRecord>(ability, item, 0);
            // An entry without its ability has no cost to draw a value from and keeps 0.
            if (drawsValue && ability != nullptr)
                entry->SetValue(GameRules::LookupPairValue(ability->GetCost(), LevelCurve::kMainCurve));
            character->Pairs().push_back(entry);
            if (item != nullptr && entry->GetValue() >= threshold)
                AddIfAbsent(character->IdListA(), item->GetId());
            AddIfAbsent(user.KnownAbilityIds(), abilityId);
        }
    }
    if (const auto* hook = ServiceHub::Instance().Hook<CharacterLearnHook>())
        hook->OnLearnEntriesBuilt(*character);
    CharacterCommandUser::MergeQueryResults(*character);

    for (std::int32_t slot = 1; slot <= kEquipmentSlots; ++slot) {
        const ContentRecord* item =
            RecordLookup::Find<ContentRecord>(record->GetInt(kFirstEquipmentColumn + slot - 1));
        if (item == nullptr)
            continue;
        // One copy goes into the inventory by the party's rules (its cap and list), and the character
        // equips it from there.
        PartyRules::AddItem(item, 1);
        CharacterEquipment::EquipItem(*character, slot, item, false, false);
    }
    character->Refresh();

    const std::int32_t jobId = record->GetProgressId();
    auto progress = std::make_shared<ProgressEntry>(std::make_shared<ProgressEntryData>());
    progress->SetProgressId(jobId);
    progress->SetCounterA(1);
    character->ProgressEntries() = {progress};
    character->SetProgressId(jobId);
    if (PartyMemberStatus* status = character->GetParameters())
        status->SetPermanentBonus(ParameterKind::Level, GameRules::ResolveValue(character->GetGrowthValueA(),
                                                                                character->GetCappedValue(),
                                                                                LevelCurve::kMainCurve));
    GrantCommands(*character);

    user.Characters().push_back(character);
    CharacterNames::PublishNameVariable(character->GetCharacterId());
    for (const MasterRecord* job : user.GetKnownJobs())
        CharacterJobs::AddJobEntry(character->GetId(), job != nullptr ? job->GetId() : 0);
    if (ConfigManager::SyncsHeldAbilityItems())
        CharacterLearning::SyncHeldAbilityItems();
    CharacterJobs::ChangeJob(character->GetId(), jobId);
    CharacterJobs::SetCurrentJob(character->GetId(), jobId);
    if (const auto* hook = ServiceHub::Instance().Hook<CharacterRulesHook>())
        hook->OnCreated(character.get());

    if (PartyMemberStatus* status = character->GetParameters(); status != nullptr && record->GetInt(8) == 0) {
        status->SetCurrentHp(status->GetEffectiveValue(ParameterKind::MaxHp));
        status->SetCurrentMp(status->GetEffectiveValue(ParameterKind::MaxMp));
    }
}

void CharacterCreation::RestoreFromJson(const std::string& text, bool saveFlag) {
    std::shared_ptr<OwnedCharacter> restored;
    try {
        restored = ReadSaved(text);
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("A saved character is left out: {}", error.what()));
        return;
    }
    RestoreSaved(std::move(restored), saveFlag);
}

std::shared_ptr<OwnedCharacter> CharacterCreation::ReadSaved(const std::string& text) {
    std::optional<CharacterSaveBlock> block = eng::Json::FromJson<CharacterSaveBlock>(text);
    if (!block)
        throw eng::ArgumentException("the saved character text is empty");
    auto restored = std::make_shared<OwnedCharacter>(std::move(*block));
    restored->RestoreCollections(FindCommand, OwnedCharacter::UnreadableEntry::Error);
    if (restored->GetCharacterRecord() == nullptr)
        throw eng::ArgumentException(fmt::format("saved character {}: no character record has the id {}",
                                                 restored->GetId(), restored->GetCharacterId()));
    return restored;
}

void CharacterCreation::RestoreSaved(std::shared_ptr<OwnedCharacter> restored, bool saveFlag) {
    if (restored == nullptr)
        throw eng::ArgumentNullException("CharacterCreation::RestoreSaved: no character");
    UserDataManager& user = UserDataManager::Instance();
    RepairGrantedCommands(*restored);
    // A learn entry whose saved text gave nothing is dropped here: the learn entries hold no empty places
    // (unlike the command entries, which keep them for their order).
    auto& entries = restored->Pairs();
    for (const auto& pair : entries) {
        if (pair == nullptr)
            eng::Debug::LogError(fmt::format(
                "Saved character {}: a learn entry does not read and is left out", restored->GetId()));
        else
            AddIfAbsent(user.KnownAbilityIds(), pair->GetData().FirstId);
    }
    std::erase(entries, nullptr);

    RestoreEquipment(*restored, saveFlag);
    // The saved parameter state goes onto the repaired equipment: HP and MP are held to its maxima.
    if (PartyMemberStatus* status = restored->GetParameters())
        status->FromJson(restored->GetSaveBlock().ParametersJson);
    restored->Refresh();
    if (const auto* hook = ServiceHub::Instance().Hook<CharacterRulesHook>()) {
        hook->OnUnequip(restored.get(), restored->GetProgressId());
        hook->OnRestored(restored.get());
    }
    OwnedCharacter& character = *restored;
    user.Characters().push_back(std::move(restored));
    CharacterNames::PublishNameVariable(character.GetCharacterId());
    if (const auto* hook = ServiceHub::Instance().Hook<RecordValueSelectorHook>())
        hook->NotifyRestored(character.GetId());
    if (const auto* hook = ServiceHub::Instance().Hook<RestoreHook>())
        hook->OnCharacterRestored(character);
    if (const auto* hook = ServiceHub::Instance().Hook<CommandChangeHook>())
        hook->OnCommandsChanged(character);
}

void CharacterCreation::RestoreEquipment(OwnedCharacter& character, bool saveFlag) {
    std::map<std::int32_t, std::string> saved;
    try {
        saved = EquipmentTexts::FromText(character.GetSaveBlock().EquipmentJson);
    } catch (const std::exception& error) {
        eng::Debug::LogError(
            fmt::format("Saved character {}: the equipment does not read ({}); it is left off",
                        character.GetId(), error.what()));
    }
    character.Equipment().clear();
    for (const auto& [slot, text] : saved) {
        const std::optional<OwnedItemData> stored = ReadSavedItem(text);
        if (!stored) {
            eng::Debug::LogError(
                fmt::format("Saved character {}: the item in slot {} does not read; it stays empty",
                            character.GetId(), slot));
            continue;
        }
        const ContentRecord* item = RecordLookup::Find<ContentRecord>(stored->ItemId);
        const std::int32_t itemId = item != nullptr ? item->GetId() : 0;
        // Without a free copy an active character cannot keep wearing the item. With the save flag an item
        // the party does not own, or whose copies the marks so far claim exactly, goes for any character.
        bool emptied = !PartyRules::HasSpareItem(itemId) && character.IsActive();
        if (saveFlag && !PartyRules::HasSpareItemAlt(itemId))
            emptied = true;
        if (emptied) {
            const std::shared_ptr<OwnedItem> empty =
                DataQuery::Select3(UserDataManager::Instance().GetItemsA(), slot, character.GetClassKind(),
                                   character.GetClassKindStrict() == 3);
            if (empty == nullptr || empty->GetItemRecord() == nullptr) {
                eng::Debug::LogError(
                    fmt::format("Saved character {}: item {} in slot {} has no copy to wear and no "
                                "empty item to stand in; the slot stays empty",
                                character.GetId(), stored->ItemId, slot));
                continue;
            }
            item = empty->GetItemRecord();
        }
        if (item == nullptr) {
            eng::Debug::LogError(
                fmt::format("Saved character {}: no item record has the id {}; slot {} stays empty",
                            character.GetId(), stored->ItemId, slot));
            continue;
        }
        CharacterEquipment::EquipItem(character, slot, item, false, true);
    }
}

}  // namespace game
