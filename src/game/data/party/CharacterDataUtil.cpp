/*
 * Builds the player's characters, from a master record or from saved JSON, and changes them
 * afterwards. Both paths prepare a character outside the roster, push it into the one
 * UserDataManager holds and then run the steps that address it by id, calling hub hooks along the
 * way where the hub holds them. Operations such as healing, damage, conditions and learning look
 * their character up in that roster. UserDataManager also holds the inventory and the known
 * abilities, which creation and learning extend. Commands and conditions are kept as pointers to
 * master records, so some comparisons go by address and others by id.
 */
#include "game/data/party/CharacterDataUtil.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/units/ChargeKind.h"
#include "game/battle/units/ParameterKind.h"
#include "game/battle/units/PartyMemberStatus.h"
#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/OwnedCharacter.h"
#include "game/data/master/OwnedItem.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/ServiceHub.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/data/party/DataQuery.h"
#include "game/data/party/PartyRules.h"
#include "game/data/party/QueryPredicates.h"
#include "game/data/rules/GameRules.h"
#include "game/data/rules/LevelCurve.h"
#include "game/menu/controllers/CharacterLearnHook.h"
#include "game/menu/controllers/CharacterListHook.h"
#include "game/menu/controllers/CharacterRulesHook.h"
#include "game/menu/controllers/CommandChangeHook.h"
#include "game/menu/controllers/RestoreHook.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/state/UserDataManager.h"

namespace game {

namespace {

// Character int columns of the six starting commands and of the six starting equipment items.
constexpr std::int32_t kFirstCommandColumn = 33;
// The equipment columns follow the six command columns directly: 33 to 38 are commands, 39 to 44
// are equipment.
constexpr std::int32_t kFirstEquipmentColumn = 39;
constexpr std::int32_t kEquipmentSlots = 6;

// Keeps the order of first insertion and never adds a duplicate; the search is linear, which suits
// short id lists.
void AddIfAbsent(std::vector<std::int32_t>& list, std::int32_t id) {
    if (std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

// Sums that are then capped are taken in 64 bits so that a large amount cannot wrap below the cap.
std::int32_t CappedSum(std::int64_t a, std::int64_t b, std::int64_t cap) {
    // With a cap of 100, 80 + 30 gives 100 and 80 + 10 gives 90. The lower clamp keeps a large
    // negative sum inside 32 bits for the cast; the cap itself must fit in 32 bits.
    const std::int64_t sum = std::min(a + b, cap);
    return static_cast<std::int32_t>(std::max<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min()));
}

// Returns the base type because a character's command list holds MasterRecord pointers;
// OwnedCharacter::FromJson also takes this function as its way to turn saved ids back into
// records.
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

// C's records in table order; null while master data or C's table has not loaded.
template <class C>
const RecordDictionary<C>* AllRecords() {
    // The instance test must come first, since the table test already goes through the instance.
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<C>() == nullptr)
        return nullptr;
    return MasterData::Instance()->GetAll<C>();
}

// The hub hook of class H, when the hub still holds one.
template <class H>
const H* HubHook() {
    // Hooks are optional, so each caller tests the result for null and simply goes without the
    // hook's step.
    return ServiceHub::Instance().Hook<H>();
}

// The first item record of the ability kind (4) that teaches the ability.
const ContentRecord* FirstAbilityItem(std::int32_t abilityId) {
    const auto* items = AllRecords<ContentRecord>();
    if (items == nullptr)
        return nullptr;
    // When several items teach the same ability, table order decides, so creation and
    // AddLearnEntry settle on the same item.
    return items->FindFirst([abilityId](const ContentRecord& row) {
        return row.GetContentKind() == 4 && row.GetTargetId() == abilityId;
    });
}

// Commands of kinds 2, 5 and 6 (int 3) are given to every character, as their grant rows allow.
bool IsGrantedKind(const CommandRecord& command) {
    const std::int32_t kind = command.GetInt(3);
    return kind == 2 || kind == 5 || kind == 6;
}

const CommandGrantRecord* FindGrant(std::int32_t commandId) {
    const auto* grants = AllRecords<CommandGrantRecord>();
    if (grants == nullptr)
        return nullptr;
    // Only the first row for a command counts; a second row with another mode has no effect.
    return grants->FindFirst(
        [commandId](const CommandGrantRecord& row) { return row.GetInt02() == commandId; });
}

// Mode 1 grants always, mode 2 in the ordinary edition, mode 3 in the other one; other modes never.
bool GrantApplies(const CommandGrantRecord& grant) {
    // With the fixed flag off, modes 1 and 2 grant and mode 3 does not; with it on, modes 1 and 3
    // grant and mode 2 does not. A mode such as 0 or 4 fails all three tests.
    const bool otherEdition = ConfigManager::Instance().GetFixedFlag();
    const std::int32_t mode = grant.GetInt01();
    return mode == 1 || (mode == 2 && !otherEdition) || (mode == 3 && otherEdition);
}

// A new character's granted commands: each one without a grant row or whose row applies, appended even when
// the character holds it already.
void GrantCommands(OwnedCharacter& character) {
    const auto* commands = AllRecords<CommandRecord>();
    if (commands == nullptr)
        return;
    // The list stores the address of the table's own record, not a copy, so the command table must
    // stay loaded as long as characters refer to it. RepairGrantedCommands relies on the same
    // addresses when it searches.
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
    const auto* commands = AllRecords<CommandRecord>();
    if (commands == nullptr)
        return;
    auto& held = character.LinkedRecords();
    for (const CommandRecord& command : *commands) {
        if (!IsGrantedKind(command))
            continue;
        const CommandGrantRecord* grant = FindGrant(command.GetId());
        // Here a missing row means leave alone, whereas GrantCommands treats a missing row as a
        // grant. A saved character therefore does not gain a command that has no row.
        if (grant == nullptr)
            continue;
        // Compares addresses, which works because the saved commands were resolved through
        // FindCommand to records of the same table.
        const auto found = std::find(held.begin(), held.end(), &command);
        if (GrantApplies(*grant)) {
            if (found == held.end())
                held.push_back(&command);
        } else if (found != held.end()) {
            held.erase(found);
        }
    }
}

std::int32_t MaxOf(const PartyMemberStatus& status, ParameterKind kind) {
    return status.GetEffectiveValue(kind);
}

// A saved equipment slot's item, or nothing when its text does not read. Returning from inside the try keeps
// the optional whole on every path, where assigning it in a try and resetting it in the handler left the
// optimiser unsure whether it was ever set.
std::optional<OwnedItemData> ReadSavedItem(const std::string& text) {
    // One unreadable item costs only its own slot: the failure becomes an empty result, and
    // RestoreEquipment logs it and goes on with the next slot.
    try {
        return eng::Json::FromJson<OwnedItemData>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// The returned pointer is owned by the roster and is valid only while the character stays there.
// Empty roster places are skipped, and an unknown id gives null without a log entry.
OwnedCharacter* CharacterDataUtil::Find(std::int32_t characterId) {
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->GetId() == characterId)
            return character.get();
    return nullptr;
}

// The consequence finishes the logged sentence, as in "No character has the id 7; it learns
// nothing", so pass a clause without a capital or a full stop.
OwnedCharacter* CharacterDataUtil::FindOrReport(std::int32_t characterId, std::string_view consequence) {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr)
        eng::Debug::LogError(fmt::format("No character has the id {}; {}", characterId, consequence));
    return character;
}

// Works in a fixed order: identity and record, commands, abilities, equipment, the first job, then
// the roster and the steps that need the character in it, and HP and MP at the very end, once
// everything that can raise their maxima has run.
void CharacterDataUtil::CreateFromMaster(const CharacterRecord* record, const std::string& name) const {
    if (record == nullptr) {
        eng::Debug::LogError("A character cannot be created without its character record");
        return;
    }
    UserDataManager& user = UserDataManager::Instance();
    auto character = std::make_shared<OwnedCharacter>();
    // Ids count from 1 in order of creation: with three characters in the roster the new one gets
    // 4. This holds only while characters are not removed from the roster.
    character->SetId(static_cast<std::int32_t>(user.Characters().size()) + 1);
    character->SetActive(true);
    // A name passed in wins; otherwise the record's name key is looked up in the message table,
    // and without a message table the name stays empty.
    if (name.empty()) {
        character->SetName(MessageTable::HasInstance()
                               ? MessageTable::Instance()->Get(record->GetNameKey(), true)
                               : std::string());
    } else {
        character->SetName(name);
    }
    character->SetCharacterRecord(record, true);

    // Ids without a command record are skipped, so the list can hold fewer than six commands and a
    // position in it need not match the column.
    for (std::int32_t column = kFirstCommandColumn; column < kFirstCommandColumn + 6; ++column)
        if (const MasterRecord* command = FindCommand(record->GetInt(column)))
            character->LinkedRecords().push_back(command);

    // Starting abilities: the rows of the record's learn set, each with the first item that teaches it.
    if (const auto* rows = AllRecords<InitialAbilityRecord>()) {
        const CharacterListHook* limit = HubHook<CharacterListHook>();
        // Without the hook the threshold is 0, so an entry that keeps the value 0 still passes the
        // test below and its item is listed. With a threshold of 1 the same entry would be added
        // but its item would not be listed.
        const std::int32_t threshold = limit != nullptr ? limit->LimitValue() : 0;
        const bool drawsValue = ConfigManager::UsesInitialLearnValue();
        for (const InitialAbilityRecord& row : *rows) {
            if (row.GetInt01() != record->GetLearnSetId())
                continue;
            const std::int32_t abilityId = row.GetInt02();
            const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(abilityId);
            // The entry is made even when the ability or its item is missing, unlike in
            // AddLearnEntry, which refuses both cases.
            const ContentRecord* item = ability != nullptr ? FirstAbilityItem(ability->GetId()) : nullptr;
            auto entry = std::make_shared<IdPairRecord>(ability, item, 0);
            // An entry without its ability has no cost to draw a value from and keeps 0.
            if (drawsValue && ability != nullptr)
                entry->SetValue(GameRules::LookupPairValue(ability->GetCost(), LevelCurve::kMainCurve));
            character->Pairs().push_back(entry);
            if (item != nullptr && entry->GetValue() >= threshold)
                AddIfAbsent(character->IdListA(), item->GetId());
            // The id is noted as known for the whole party, not just for this character, and
            // regardless of the threshold.
            AddIfAbsent(user.KnownAbilityIds(), abilityId);
        }
    }
    if (const auto* hook = HubHook<CharacterLearnHook>())
        hook->OnLearnEntriesBuilt(*character);
    // Has to follow the loop and the hook, so that the command entries are built from the final
    // learn entries; AddLearnEntry rebuilds after its change for the same reason.
    GameRules::RebuildCommandEntries(*character);

    // Slots count from 1 and columns from 39, hence the -1: slot 1 reads column 39 and slot 6
    // reads column 44.
    for (std::int32_t slot = 1; slot <= kEquipmentSlots; ++slot) {
        const ContentRecord* item =
            RecordLookup::Find<ContentRecord>(record->GetInt(kFirstEquipmentColumn + slot - 1));
        if (item == nullptr)
            continue;
        // One copy goes into the inventory, and the character equips it from there.
        const std::int32_t itemId = item->GetId();
        // An item already in the inventory has its count raised instead of getting a second row;
        // the sum stops at the largest 32-bit value. This comes before EquipItem so that there is
        // a copy to wear.
        auto& stored = user.StoredItemsA();
        auto held = std::find_if(stored.begin(), stored.end(),
                                 [itemId](const OwnedItemData& data) { return data.ItemId == itemId; });
        if (held == stored.end())
            stored.push_back(OwnedItemData{itemId, 1});
        else
            held->Count = CappedSum(held->Count, 1, std::numeric_limits<std::int32_t>::max());
        EquipItem(*character, slot, item, false, false);
    }
    character->Refresh();

    // The assignment replaces the whole list, leaving the record's own job as the first and only
    // entry with its counter at 1. AddJobEntry later finds it there and does not add it again.
    const std::int32_t jobId = record->GetProgressId();
    auto progress = std::make_shared<ProgressEntry>(std::make_shared<ProgressEntryData>());
    progress->SetProgressId(jobId);
    progress->SetCounterA(1);
    character->ProgressEntries() = {progress};
    character->SetProgressId(jobId);
    if (PartyMemberStatus* status = character->GetParameters())
        status->SetPermanentBonus(ParameterKind::Kind1, GameRules::ResolveValue(character->GetGrowthValueA(),
                                                                                character->GetCappedValue(),
                                                                                LevelCurve::kMainCurve));
    GrantCommands(*character);

    // Must precede the calls below: AddJobEntry finds the character by id through the roster and
    // would silently do nothing before this point.
    user.Characters().push_back(character);
    PublishNameVariable(character->GetCharacterId());
    for (const MasterRecord* job : user.GetKnownJobs())
        AddJobEntry(character->GetId(), job != nullptr ? job->GetId() : 0);
    // Walks the whole roster, so the new character is covered only because it has been pushed
    // already; the other characters are brought up to date as well.
    if (ConfigManager::SyncsHeldAbilityItems())
        SyncHeldAbilityItems();
    ChangeJob(character->GetId(), jobId);
    SetCurrentJob(character->GetId(), jobId);
    if (const auto* hook = HubHook<CharacterRulesHook>())
        hook->OnCreated(character.get());

    // Comes last because equipment, job and hook may all have changed the maxima. A record with a
    // value other than 0 in int column 8 keeps the HP and MP it has at this point.
    if (PartyMemberStatus* status = character->GetParameters(); status != nullptr && record->GetInt(8) == 0) {
        status->SetCurrentHp(MaxOf(*status, ParameterKind::MaxHp));
        status->SetCurrentMp(MaxOf(*status, ParameterKind::MaxMp));
    }
}

// Both early returns come before any shared state is touched, so a character that cannot be
// restored leaves the roster and the known abilities as they were. The grants, learn entries and
// equipment are repaired first and the character joins the roster afterwards.
void CharacterDataUtil::RestoreFromJson(const std::string& text, bool saveFlag) const {
    auto restored = OwnedCharacter::FromJson(text, FindCommand);
    if (restored == nullptr) {
        eng::Debug::LogError("A saved character does not read and is left out");
        return;
    }
    if (restored->GetCharacterRecord() == nullptr) {
        eng::Debug::LogError(fmt::format("Saved character {}: no character record has the id {}",
                                         restored->GetId(), restored->GetCharacterId()));
        return;
    }
    UserDataManager& user = UserDataManager::Instance();
    RepairGrantedCommands(*restored);
    // A learn entry whose saved text gave nothing is dropped here: the learn entries hold no empty places
    // (unlike the command entries, which keep them for their order).
    auto& entries = restored->Pairs();
    // The known abilities are gathered again from the learn entries of each restored character;
    // AddIfAbsent keeps an ability shared by two characters from being listed twice.
    for (const auto& pair : entries) {
        if (pair == nullptr)
            eng::Debug::LogError(fmt::format(
                "Saved character {}: a learn entry does not read and is left out", restored->GetId()));
        else
            AddIfAbsent(user.KnownAbilityIds(), pair->GetData().FirstId);
    }
    // Erasing waits until the loop is over, since removing entries during the walk would
    // invalidate its iterators.
    std::erase(entries, nullptr);

    RestoreEquipment(*restored, saveFlag);
    // The saved parameter state goes onto the repaired equipment: HP and MP are held to its maxima.
    if (PartyMemberStatus* status = restored->GetParameters())
        status->FromJson(restored->GetSaveBlock().ParametersJson);
    restored->Refresh();
    if (const auto* hook = HubHook<CharacterRulesHook>()) {
        hook->OnUnequip(restored.get(), restored->GetProgressId());
        hook->OnRestored(restored.get());
    }
    // The reference is taken before the move, because restored is empty afterwards while the
    // object itself lives on in the roster.
    OwnedCharacter& character = *restored;
    user.Characters().push_back(std::shared_ptr<OwnedCharacter>(std::move(restored)));
    PublishNameVariable(character.GetCharacterId());
    // These two hooks run after the push, so they can find the character through the roster as
    // well as through the argument.
    if (const auto* hook = HubHook<RestoreHook>())
        hook->OnCharacterRestored(character);
    if (const auto* hook = HubHook<CommandChangeHook>())
        hook->OnCommandsChanged(character);
}

// Every refusal is logged and returns null, and all checks come before the first change, so a
// failed call leaves the character and the known abilities untouched. On success the returned
// entry is the same object the character holds, and changing it changes the character.
std::shared_ptr<IdPairRecord> CharacterDataUtil::AddLearnEntry(std::int32_t characterId,
                                                               std::int32_t abilityId) const {
    OwnedCharacter* character = FindOrReport(characterId, "it learns nothing");
    if (character == nullptr)
        return nullptr;
    const auto& entries = character->Pairs();
    // An ability is recognised by its id alone, whichever item taught it. Null entries are passed
    // over.
    if (std::any_of(entries.begin(), entries.end(), [abilityId](const auto& entry) {
            return entry != nullptr && entry->GetData().FirstId == abilityId;
        })) {
        eng::Debug::LogError(
            fmt::format("Character {} has learned ability {} already", characterId, abilityId));
        return nullptr;
    }
    const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(abilityId);
    if (ability == nullptr) {
        eng::Debug::LogError(fmt::format("No ability record has the id {}; it is not learned", abilityId));
        return nullptr;
    }
    const ContentRecord* item = FirstAbilityItem(abilityId);
    if (item == nullptr) {
        eng::Debug::LogError(fmt::format("No ability item teaches ability {}; it is not learned", abilityId));
        return nullptr;
    }
    // A newly learned entry starts at value 0. Its item is listed at once, without the threshold
    // that creation applies to starting abilities.
    auto entry = std::make_shared<IdPairRecord>(ability, item, 0);
    character->Pairs().push_back(entry);
    AddIfAbsent(character->IdListA(), item->GetId());
    GameRules::RebuildCommandEntries(*character);
    AddIfAbsent(UserDataManager::Instance().KnownAbilityIds(), abilityId);
    return entry;
}

void CharacterDataUtil::SyncHeldAbilityItems() const {
    UserDataManager& user = UserDataManager::Instance();
    // Taken as a copy, so the list stays the same while the learning below changes user data.
    const std::vector<std::int32_t> held = user.HeldAbilityItemIds();
    if (held.empty())
        return;
    // A snapshot of the characters: learning changes none of them but their learn entries.
    const std::vector<std::shared_ptr<OwnedCharacter>> characters = user.Characters();
    for (const auto& character : characters) {
        if (character == nullptr)
            continue;
        for (const std::int32_t itemId : held) {
            const auto& entries = character->Pairs();
            // Matches by the item stored in the entry, so an entry without an item never counts as
            // a match.
            const bool known = std::any_of(entries.begin(), entries.end(), [itemId](const auto& entry) {
                return entry != nullptr && entry->GetSecond() != nullptr &&
                       entry->GetSecond()->GetId() == itemId;
            });
            if (known)
                continue;
            // The held id names an item, while AddLearnEntry expects an ability, so the item's
            // target id is passed on. Ids without an item record are skipped silently.
            if (const ContentRecord* item = RecordLookup::Find<ContentRecord>(itemId))
                AddLearnEntry(character->GetId(), item->GetTargetId());
        }
    }
}

// Dresses the character again slot by slot from the saved texts. Each slot ends with the saved
// item, with an empty item standing in for it, or with nothing and a log entry; a failure in one
// slot does not stop the others.
void CharacterDataUtil::RestoreEquipment(OwnedCharacter& character, bool saveFlag) const {
    std::map<std::int32_t, std::string> saved;
    try {
        // If the text does not read, the assignment never happens and the map stays empty; the
        // loop then has nothing to do and the character ends up without equipment.
        saved = EquipmentTexts::FromText(character.GetSaveBlock().EquipmentJson);
    } catch (const std::exception& error) {
        eng::Debug::LogError(
            fmt::format("Saved character {}: the equipment does not read ({}); it is left off",
                        character.GetId(), error.what()));
    }
    character.Equipment().clear();
    const PartyRules rules;
    // The map is sorted by slot, so lower slots are handled first and have the first claim when
    // copies run short.
    for (const auto& [slot, text] : saved) {
        const std::optional<OwnedItemData> stored = ReadSavedItem(text);
        if (!stored) {
            eng::Debug::LogError(
                fmt::format("Saved character {}: the item in slot {} does not read; it stays empty",
                            character.GetId(), slot));
            continue;
        }
        const ContentRecord* item = RecordLookup::Find<ContentRecord>(stored->ItemId);
        // An unknown item is checked as id 0 instead of ending the slot here, so that it can still
        // be replaced by the empty item below.
        const std::int32_t itemId = item != nullptr ? item->GetId() : 0;
        // Without a free copy an active character cannot keep wearing the item. With the save flag an item
        // the party does not own, or whose copies the marks so far claim exactly, goes for any character.
        bool emptied = !rules.HasSpareItem(itemId) && character.IsActive();
        if (saveFlag && !rules.HasSpareItemAlt(itemId))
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
        // Reached with null when the record is missing and no replacement was called for, for
        // instance for an inactive character restored without the save flag.
        if (item == nullptr) {
            eng::Debug::LogError(
                fmt::format("Saved character {}: no item record has the id {}; slot {} stays empty",
                            character.GetId(), stored->ItemId, slot));
            continue;
        }
        EquipItem(character, slot, item, false, true);
    }
}

// The sign of the amount is ignored, so -30 heals like 30. At 80 of 100 HP, 30 more gives 100. The
// amount is widened before its absolute value is taken, because the lowest 32-bit number has no
// positive counterpart in 32 bits. A character at 0 HP is healed too.
OwnedCharacter* CharacterDataUtil::RestoreHp(std::int32_t characterId, std::int32_t amount) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    PartyMemberStatus& status = *character->GetParameters();
    status.SetCurrentHp(CappedSum(status.GetCurrentHp(), std::llabs(std::int64_t{amount}),
                                  MaxOf(status, ParameterKind::MaxHp)));
    return character;
}

// Follows the same rules as RestoreHp, applied to MP. Null means that the id is unknown; a
// character without parameters comes back unchanged.
OwnedCharacter* CharacterDataUtil::RestoreMp(std::int32_t characterId, std::int32_t amount) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    PartyMemberStatus& status = *character->GetParameters();
    status.SetCurrentMp(CappedSum(status.GetCurrentMp(), std::llabs(std::int64_t{amount}),
                                  MaxOf(status, ParameterKind::MaxMp)));
    return character;
}

OwnedCharacter* CharacterDataUtil::DamageHp(std::int32_t characterId, std::int32_t amount,
                                            bool allowZero) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    PartyMemberStatus& status = *character->GetParameters();
    // A character already at 0 is left alone; without this test a call with allowZero false would
    // lift it to 1 HP.
    if (status.GetCurrentHp() <= 0)
        return character;
    const std::int64_t hit = std::llabs(std::int64_t{amount});
    // At 30 HP a hit of 50 gives -20, which becomes 0 with allowZero and 1 without it. An amount
    // of 0 changes no HP but still goes through the low HP check below.
    std::int64_t hp = status.GetCurrentHp() - hit;
    if (hp < 1)
        hp = allowZero ? 0 : 1;
    status.SetCurrentHp(static_cast<std::int32_t>(hp));
    const std::int32_t divisor = GameConstants::GetInt(kLowHpDivisorKey);
    // The test keeps the division below from a zero divisor; a value of 0 or less turns the low HP
    // check off.
    if (divisor > 0) {
        const float threshold =
            static_cast<float>(MaxOf(status, ParameterKind::MaxHp)) * (1.0f / static_cast<float>(divisor));
        // Compares the HP left after the hit, and the limit itself counts: with maximum HP 200 and
        // a divisor of 4 the limit is 50, so 50 HP gets the condition and 51 does not.
        if (threshold >= static_cast<float>(status.GetCurrentHp()) && MasterData::HasInstance() &&
            MasterData::Instance()->GetTable<ConditionRecord>() != nullptr) {
            const ConditionRecord* critical = MasterData::Instance()->GetAll<ConditionRecord>()->FindFirst(
                [](const ConditionRecord& row) { return row.GetConditionId() == kCriticalConditionKey; });
            // The row is found by its condition id but passed on by its record id, which is the id
            // AddCondition looks up. Repeated hits are harmless, as AddCondition does not add a
            // condition twice.
            if (critical != nullptr)
                AddCondition(characterId, critical->GetId());
        }
    }
    return character;
}

// Here the sign counts, unlike in RestoreHp: a negative amount lowers the bonus. With a cap of
// 999, 990 + 20 gives 999. The character needs no parameters for this.
OwnedCharacter* CharacterDataUtil::AddBonusValue(std::int32_t characterId, std::int32_t amount) const {
    OwnedCharacter* character = Find(characterId);
    if (character != nullptr)
        character->SetBonus(
            CappedSum(character->GetBonus(), amount, GameConstants::GetInt(OwnedCharacter::kValueCapKey)));
    return character;
}

OwnedCharacter* CharacterDataUtil::AddCondition(std::int32_t characterId, std::int32_t conditionId) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    // Looked up only after the character checks, so a call for an unknown character returns before
    // the required record matters.
    const ConditionRecord& record = MasterData::GetRequired<ConditionRecord>(conditionId);
    auto& conditions = character->GetParameters()->Conditions();
    // The list holds pointers into the condition table, so comparing addresses is enough to keep
    // each condition at most once.
    if (std::find(conditions.begin(), conditions.end(), &record) == conditions.end())
        conditions.push_back(&record);
    return character;
}

OwnedCharacter* CharacterDataUtil::RemoveCondition(std::int32_t characterId, std::int32_t conditionId,
                                                   bool removeAll) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    auto& conditions = character->GetParameters()->Conditions();
    const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(conditionId);
    const auto first = std::find(conditions.begin(), conditions.end(), record);
    // The null test matters because searching for a null record could match a null place in the
    // list, and that place would then be erased.
    if (record == nullptr || first == conditions.end())
        return character;
    // The first branch removes all entries with the id; the other takes away only the first one.
    if (removeAll)
        std::erase_if(conditions, [conditionId](const ConditionRecord* held) {
            return held != nullptr && held->GetId() == conditionId;
        });
    else
        conditions.erase(first);
    return character;
}

OwnedCharacter& CharacterDataUtil::AddToPool(OwnedCharacter& character, std::int32_t key,
                                             std::int32_t amount) const {
    PartyMemberStatus* status = character.GetParameters();
    const auto kind = static_cast<ChargeKind>(key);
    // Callers with a character in hand are expected to name a pool it has, so a missing one
    // throws; AddToPoolById makes the same test beforehand and answers with null.
    if (status == nullptr || !status->CurrentCharges().contains(kind))
        throw eng::KeyNotFoundException(fmt::format("Character {} has no pool {}", character.GetId(), key));
    status->SetCurrentCharges(
        kind, CappedSum(status->GetCurrentCharges(kind), amount, status->GetChargeMaximum(kind)));
    return character;
}

// Null covers an unknown character, missing parameters and a missing pool alike, so a caller
// cannot tell these apart. AddToAllPools, by contrast, returns a character without parameters
// unchanged.
OwnedCharacter* CharacterDataUtil::AddToPoolById(std::int32_t characterId, std::int32_t key,
                                                 std::int32_t amount) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr ||
        !character->GetParameters()->CurrentCharges().contains(static_cast<ChargeKind>(key)))
        return nullptr;
    return &AddToPool(*character, key, amount);
}

OwnedCharacter* CharacterDataUtil::AddToAllPools(std::int32_t characterId, std::int32_t amount) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    // The keys are copied first so that the charges are not written while their map is being
    // walked. Each key comes from the map itself, so AddToPool finds its pool.
    std::vector<std::int32_t> keys;
    for (const auto& [kind, value] : character->GetParameters()->CurrentCharges())
        keys.push_back(static_cast<std::int32_t>(kind));
    for (const std::int32_t key : keys)
        AddToPool(*character, key, amount);
    return character;
}

void CharacterDataUtil::RemoveJobGrants(OwnedCharacter& character, std::int32_t jobId) const {
    const Table23Record& job = MasterData::GetRequired<Table23Record>(jobId);
    auto& commands = character.LinkedRecords();
    // Int columns 1 to 5 hold the job's commands, and 0 marks an unused column.
    for (int column = 1; column <= 5; ++column) {
        const std::int32_t commandId = job.GetInt(column);
        if (commandId == 0)
            continue;
        // Searches by id and takes away one copy per column, so a command held twice stays once
        // unless two columns name it.
        const auto held =
            std::find_if(commands.begin(), commands.end(), [commandId](const MasterRecord* command) {
                return command != nullptr && command->GetId() == commandId;
            });
        if (held != commands.end())
            commands.erase(held);
    }
}

// Moves each character to the other job of its pair, provided that job has a record; a second call
// moves it back, as from 3 to 9 and then to 3 again. Only the progress id changes here; job
// entries and commands are not touched.
void CharacterDataUtil::ToggleAllJobTiers() const {
    for (const auto& character : UserDataManager::Instance().Characters()) {
        if (character == nullptr)
            continue;
        const std::int32_t paired = GetPairedJobId(character->GetProgressId());
        if (RecordLookup::Find<Table23Record>(paired) != nullptr)
            character->SetProgressId(paired);
    }
}

void CharacterDataUtil::SetCharacterRecord(std::int32_t characterId, std::int32_t characterRecordId) const {
    OwnedCharacter* character = Find(characterId);
    const CharacterRecord* record = RecordLookup::Find<CharacterRecord>(characterRecordId);
    if (character == nullptr || record == nullptr) {
        eng::Debug::LogError(
            fmt::format("Character {} cannot take character record {}", characterId, characterRecordId));
        return;
    }
    // Nothing changes unless both the character and the record were found; the flag is the same as
    // the one used at creation.
    character->SetCharacterRecord(record, true);
}

// Can be called repeatedly: an existing entry keeps its counter, and an unknown character or job
// is ignored without a log entry. A new entry starts with its counter at 1.
void CharacterDataUtil::AddJobEntry(std::int32_t characterId, std::int32_t jobId) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr || RecordLookup::Find<Table23Record>(jobId) == nullptr)
        return;
    for (const auto& entry : character->ProgressEntries())
        if (entry != nullptr && entry->GetProgressId() == jobId)
            return;
    auto entry = std::make_shared<ProgressEntry>(std::make_shared<ProgressEntryData>());
    entry->SetProgressId(jobId);
    entry->SetCounterA(1);
    character->ProgressEntries().push_back(std::move(entry));
}

// Jobs 1 to 6 pair with 7 to 12 at a distance of six, in both directions: 2 gives 8 and 8 gives 2.
// Any other id, such as 0 or 13, has no partner and gives 0.
std::int32_t CharacterDataUtil::GetPairedJobId(std::int32_t jobId) {
    if (jobId >= 1 && jobId <= 6)
        return jobId + 6;
    if (jobId >= 7 && jobId <= 12)
        return jobId - 6;
    return 0;
}

}  // namespace game
