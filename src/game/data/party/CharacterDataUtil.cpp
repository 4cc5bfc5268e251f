#include "game/data/party/CharacterDataUtil.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/units/ChargeKind.h"
#include "game/battle/units/PartyMemberStatus.h"
#include "game/core/JsonList.h"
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
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/data/party/QueryPredicates.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/state/UserDataManager.h"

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

// Sums that are then capped are taken in 64 bits so that a large amount cannot wrap below the cap.
std::int32_t CappedSum(std::int64_t a, std::int64_t b, std::int64_t cap) {
    const std::int64_t sum = std::min(a + b, cap);
    return static_cast<std::int32_t>(std::max<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min()));
}

const MasterRecord* FindCommand(std::int32_t id) {
    return RecordLookup::Find<CommandRecord>(id);
}

std::int32_t MaxOf(const PartyMemberStatus& status, ParameterKind kind) {
    return status.GetEffectiveValue(kind);
}

// The effect code that marks an item whose effect fires while it is worn as an accessory.
constexpr std::int32_t kAccessoryTriggerCode = 61;
// Weapon columns: the weapon type, and the flag of a weapon that takes both hands.
constexpr int kWeaponTypeColumn = 3;
constexpr int kTwoHandedColumn = 17;
// The effect-set column of a weapon and of a piece of armour.
constexpr int kWeaponEffectColumn = 20;
constexpr int kArmourEffectColumn = 15;

// The effect set an equipped item triggers; 0 without one.
std::int32_t TriggerIdOf(const OwnedItem& item) {
    if (item.GetKind() == 2)
        return item.GetKindTwoDetail() != nullptr ? item.GetKindTwoDetail()->GetInt(kWeaponEffectColumn) : 0;
    return item.GetKindThreeDetail() != nullptr ? item.GetKindThreeDetail()->GetInt(kArmourEffectColumn) : 0;
}

bool IsWeapon(const OwnedItem* item) {
    return item != nullptr && item->GetKindTwoDetail() != nullptr;
}

bool IsArmour(const OwnedItem* item) {
    return item != nullptr && item->GetKindThreeDetail() != nullptr;
}

bool IsTwoHanded(const OwnedItem* item) {
    return IsWeapon(item) && item->GetKindTwoDetail()->GetInt(kTwoHandedColumn) == 1;
}

std::int32_t WeaponType(const OwnedItem* item) {
    return IsWeapon(item) ? item->GetKindTwoDetail()->GetInt(kWeaponTypeColumn) : 0;
}

bool IsType12Or13(const OwnedItem* item) {
    const std::int32_t type = WeaponType(item);
    return type == 12 || type == 13;
}

bool IsEmpty(const OwnedItem* item) {
    return item != nullptr && item->GetSubKind() == 2;
}

// No rule provider can yet give a character the trait of a weapon in each hand, nor pair weapons of types
// 12 and 13 with other weapons; both answer as the game does without one.
bool HasTwoWeaponTrait(const OwnedCharacter& /*character*/) {
    return false;
}

bool PairsWithOtherWeapons(const OwnedItem* /*weapon*/) {
    return false;
}

std::shared_ptr<OwnedItem> FindListed(CharacterDataUtil::ItemList& items, std::int32_t itemId) {
    for (const auto& entry : items)
        if (entry != nullptr && entry->GetId() == itemId)
            return entry;
    return nullptr;
}

}  // namespace

OwnedCharacter* CharacterDataUtil::Find(std::int32_t characterId) {
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->GetId() == characterId)
            return character.get();
    return nullptr;
}

void CharacterDataUtil::CreateFromMaster(const CharacterRecord* record, const std::string& name) const {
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

    // Starting abilities: the rows of the record's learn set, each with the catalogue entry that teaches it.
    if (MasterData::HasInstance() && MasterData::Instance()->GetTable<Table40Record>() != nullptr) {
        if (const auto* rows = MasterData::Instance()->GetAll<Table40Record>()) {
            for (const Table40Record& row : *rows) {
                if (row.GetInt01() != record->GetLearnSetId())
                    continue;
                const std::int32_t abilityId = row.GetInt02();
                const MasterRecord* ability = IdPairRecord::FindFirstRecord(abilityId);
                character->Pairs().push_back(std::make_shared<IdPairRecord>(ability, nullptr, 0));
                AddIfAbsent(user.KnownAbilityIds(), abilityId);
            }
        }
    }

    for (std::int32_t slot = 1; slot <= kEquipmentSlots; ++slot) {
        const std::int32_t itemId = record->GetInt(kFirstEquipmentColumn + slot - 1);
        if (itemId == 0)
            continue;
        auto item = OwnedItem::FromStored(OwnedItemData{itemId, 1});
        if (item == nullptr)
            continue;
        // One copy goes into the inventory as it is equipped.
        auto& stored = user.StoredItemsA();
        auto entry = std::find_if(stored.begin(), stored.end(),
                                  [itemId](const OwnedItemData& data) { return data.ItemId == itemId; });
        if (entry == stored.end())
            stored.push_back(OwnedItemData{itemId, 1});
        else
            entry->Count = CappedSum(entry->Count, 1, std::numeric_limits<std::int32_t>::max());
        EquipWithOptions(*character, slot, std::move(item));
    }
    character->Refresh();

    const std::int32_t jobId = record->GetProgressId();
    auto progress = std::make_shared<ProgressEntry>(std::make_shared<ProgressEntryData>());
    progress->SetProgressId(jobId);
    progress->SetCounterA(1);
    character->ProgressEntries() = {progress};
    character->SetProgressId(jobId);

    user.Characters().push_back(character);
    for (const MasterRecord* job : user.GetKnownJobs())
        AddJobEntry(character->GetId(), job != nullptr ? job->GetId() : 0);

    if (PartyMemberStatus* status = character->GetParameters(); status != nullptr && record->GetInt(8) == 0) {
        status->SetCurrentHp(MaxOf(*status, ParameterKind::MaxHp));
        status->SetCurrentMp(MaxOf(*status, ParameterKind::MaxMp));
    }
}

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
    for (const auto& pair : restored->Pairs())
        if (pair != nullptr)
            AddIfAbsent(user.KnownAbilityIds(), pair->GetData().FirstId);

    // Equipment the inventory no longer holds a copy of goes back to an empty slot for a playable
    // character (or, for a save-point save, always).
    const std::vector<std::shared_ptr<OwnedItem>> owned = user.GetItemsA();
    for (auto it = restored->Equipment().begin(); it != restored->Equipment().end();) {
        const std::int32_t itemId = it->second->GetId();
        const bool held = std::any_of(owned.begin(), owned.end(), [itemId](const auto& item) {
            return item != nullptr && item->GetId() == itemId && item->GetCount() > 0;
        });
        if (!held && (saveFlag || restored->IsActive())) {
            eng::Debug::LogWarning(fmt::format("Saved character {}: item {} in slot {} is no longer owned",
                                               restored->GetId(), itemId, it->first));
            it = restored->Equipment().erase(it);
        } else {
            ++it;
        }
    }
    restored->Refresh();
    user.Characters().push_back(std::shared_ptr<OwnedCharacter>(std::move(restored)));
}

OwnedCharacter* CharacterDataUtil::RestoreHp(std::int32_t characterId, std::int32_t amount) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr || character->GetParameters() == nullptr)
        return character;
    PartyMemberStatus& status = *character->GetParameters();
    status.SetCurrentHp(CappedSum(status.GetCurrentHp(), std::llabs(std::int64_t{amount}),
                                  MaxOf(status, ParameterKind::MaxHp)));
    return character;
}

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
    if (status.GetCurrentHp() <= 0)
        return character;
    const std::int64_t hit = std::llabs(std::int64_t{amount});
    std::int64_t hp = status.GetCurrentHp() - hit;
    if (hp < 1)
        hp = allowZero ? 0 : 1;
    status.SetCurrentHp(static_cast<std::int32_t>(hp));
    const std::int32_t divisor = GameConstants::GetInt(kLowHpDivisorKey);
    if (divisor > 0) {
        const float threshold =
            static_cast<float>(MaxOf(status, ParameterKind::MaxHp)) * (1.0f / static_cast<float>(divisor));
        if (threshold >= static_cast<float>(status.GetCurrentHp()) && MasterData::HasInstance() &&
            MasterData::Instance()->GetTable<ConditionRecord>() != nullptr) {
            const ConditionRecord* critical = MasterData::Instance()->GetAll<ConditionRecord>()->FindFirst(
                [](const ConditionRecord& row) { return row.GetConditionId() == kCriticalConditionKey; });
            if (critical != nullptr)
                AddCondition(characterId, critical->GetId());
        }
    }
    return character;
}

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
    const ConditionRecord& record = MasterData::GetRequired<ConditionRecord>(conditionId);
    auto& conditions = character->GetParameters()->Conditions();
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
    if (record == nullptr || first == conditions.end())
        return character;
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
    if (status == nullptr || !status->CurrentCharges().contains(kind))
        throw eng::KeyNotFoundException(fmt::format("Character {} has no pool {}", character.GetId(), key));
    status->SetCurrentCharges(
        kind, CappedSum(status->GetCurrentCharges(kind), amount, status->GetChargeMaximum(kind)));
    return character;
}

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
    for (int column = 1; column <= 5; ++column) {
        const std::int32_t commandId = job.GetInt(column);
        if (commandId == 0)
            continue;
        const auto held =
            std::find_if(commands.begin(), commands.end(), [commandId](const MasterRecord* command) {
                return command != nullptr && command->GetId() == commandId;
            });
        if (held != commands.end())
            commands.erase(held);
    }
}

void CharacterDataUtil::SetCurrentJob(std::int32_t characterId, std::int32_t jobId) const {
    const Table23Record& job = MasterData::GetRequired<Table23Record>(jobId);
    const std::vector<const MasterRecord*> known = UserDataManager::Instance().GetKnownJobs();
    if (std::find(known.begin(), known.end(), &job) == known.end())
        return;
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->GetId() == characterId)
            character->SetProgressId(job.GetId());
    NotifyJobSet(characterId, jobId);
}

void CharacterDataUtil::NotifyJobSet(std::int32_t characterId, std::int32_t jobId) const {
    // No rule provider listens to job changes yet; only a missing character is reported.
    if (Find(characterId) == nullptr)
        eng::Debug::LogError(
            fmt::format("No character has the id {}; job {} is not announced", characterId, jobId));
}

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
    character->SetCharacterRecord(record, true);
}

void CharacterDataUtil::AddJobEntry(std::int32_t characterId, std::int32_t jobId) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr || jobId == 0)
        return;
    for (const auto& entry : character->ProgressEntries())
        if (entry != nullptr && entry->GetProgressId() == jobId)
            return;
    auto entry = std::make_shared<ProgressEntry>(std::make_shared<ProgressEntryData>());
    entry->SetProgressId(jobId);
    entry->SetCounterA(1);
    character->ProgressEntries().push_back(std::move(entry));
}

std::int32_t CharacterDataUtil::GetPairedJobId(std::int32_t jobId) {
    if (jobId >= 1 && jobId <= 6)
        return jobId + 6;
    if (jobId >= 7 && jobId <= 12)
        return jobId - 6;
    return 0;
}

void CharacterDataUtil::SetByQuery(std::int32_t characterId, const std::string& name) const {
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr) {
        eng::Debug::LogError(fmt::format("No character has the id {}; its name is not set", characterId));
        return;
    }
    character->SetName(name);
}

bool CharacterDataUtil::CanEquip(const OwnedItem& item, std::int32_t slot, std::int32_t handKind) {
    const SlotFlagsRecord* slots = item.GetLinkedRecord();
    if (slots == nullptr || slot < 1 || slot > kEquipmentSlots || !slots->AllowsSlot(slot))
        return false;
    const EquipmentRecord* equipment = item.GetKindTwoDetail();
    if (equipment == nullptr)
        return true;
    const TypeFlagsRecord* types = RecordLookup::Find<TypeFlagsRecord>(equipment->GetTypeFlagsId());
    return TypeFlagsRecord::GetValueByType(types, handKind) == 1;
}

bool CharacterDataUtil::EquipWithOptions(OwnedCharacter& character, std::int32_t slot,
                                         std::shared_ptr<OwnedItem> item) const {
    if (item == nullptr)
        throw eng::ArgumentNullException("item");
    if (!CanEquip(*item, slot, character.GetClassKind())) {
        eng::Debug::LogError(fmt::format("Character {} may not equip item {} in slot {}", character.GetId(),
                                         item->GetId(), slot));
        return false;
    }
    character.SetEquipment(slot, std::move(item));
    return true;
}

std::int32_t CharacterDataUtil::GetAccessoryIndex(std::int32_t slot) {
    return slot == 5 ? 0 : slot == 6 ? 1 : 99;
}

void CharacterDataUtil::MarkEquipped(ItemList& items, std::int32_t itemId, std::int32_t characterId,
                                     std::int32_t slot) {
    std::shared_ptr<OwnedItem> entry = FindListed(items, itemId);
    if (entry == nullptr)
        return;
    std::vector<std::int32_t>& slots = entry->GetIdLists()[characterId];
    if (std::find(slots.begin(), slots.end(), slot) == slots.end())
        slots.push_back(slot);
}

void CharacterDataUtil::UnmarkEquipped(ItemList& items, std::int32_t itemId, std::int32_t characterId,
                                       std::int32_t slot) {
    std::shared_ptr<OwnedItem> entry = FindListed(items, itemId);
    if (entry == nullptr) {
        eng::Debug::LogError(fmt::format("Item {} is not in the item list; its equipped mark stays", itemId));
        return;
    }
    auto marks = entry->GetIdLists().find(characterId);
    if (marks != entry->GetIdLists().end())
        std::erase(marks->second, slot);
}

void CharacterDataUtil::Equip(OwnedCharacter* character, ItemList& items, std::int32_t slot,
                              std::shared_ptr<OwnedItem> item) const {
    if (character == nullptr) {
        eng::Debug::LogError("There is no character to equip");
        return;
    }
    if (item == nullptr)
        throw eng::ArgumentNullException("item");
    if (item->GetKind() != 2 && item->GetKind() != 3) {
        eng::Debug::LogError(
            fmt::format("Item {} of kind {} cannot be equipped", item->GetId(), item->GetKind()));
        return;
    }
    if (!CanEquip(*item, slot, character->GetClassKind())) {
        eng::Debug::LogError(fmt::format("Character {} may not equip item {} in slot {}", character->GetId(),
                                         item->GetId(), slot));
        return;
    }
    const auto previous = character->Equipment().find(slot);
    if (previous != character->Equipment().end() && previous->second != nullptr)
        UnmarkEquipped(items, previous->second->GetId(), character->GetId(), slot);
    MarkEquipped(items, item->GetId(), character->GetId(), slot);
    character->SetEquipment(slot, std::move(item));
}

void CharacterDataUtil::ClearOtherHand(OwnedCharacter* character, ItemList& items, std::int32_t hand) const {
    if (character == nullptr) {
        eng::Debug::LogError("There is no character whose hand to clear");
        return;
    }
    const std::int32_t other = hand == 1 ? 2 : 1;
    std::shared_ptr<OwnedItem> empty =
        QueryPredicates::SelectEmptyItem(items, other, character->GetClassKind(), false);
    if (empty == nullptr) {
        // Equipping nothing would throw; the hand keeps its item rather than losing the whole change.
        eng::Debug::LogError(
            fmt::format("No empty item fits hand {} of character {}", other, character->GetId()));
        return;
    }
    Equip(character, items, other, std::move(empty));
}

void CharacterDataUtil::EquipHand(OwnedCharacter* character, ItemList& items, std::int32_t slot,
                                  std::shared_ptr<OwnedItem> item) const {
    const bool emptyItem = IsEmpty(item.get());
    Equip(character, items, slot, std::move(item));
    if (character == nullptr || emptyItem || (slot != 1 && slot != 2))
        return;
    const auto& equipment = character->Equipment();
    const auto hand = [&equipment](std::int32_t which) -> const OwnedItem* {
        const auto found = equipment.find(which);
        return found == equipment.end() ? nullptr : found->second.get();
    };
    if (!equipment.contains(1) || !equipment.contains(2))
        return;
    if (!ConfigManager::GetRuleFlag43() && IsArmour(hand(1)) && IsArmour(hand(2)))
        ClearOtherHand(character, items, slot);
    // Each step reads the hands again: the one above may have changed them.
    const OwnedItem* h1 = hand(1);
    const OwnedItem* h2 = hand(2);
    if (IsTwoHanded(h1) || IsTwoHanded(h2)) {
        ClearOtherHand(character, items, slot);
        return;
    }
    const bool trait = HasTwoWeaponTrait(*character);
    if (IsType12Or13(h1) || IsType12Or13(h2)) {
        if ((PairsWithOtherWeapons(h1) && !trait) || PairsWithOtherWeapons(h2)) {
            const std::int32_t other = slot == 1 ? 2 : 1;
            if (IsWeapon(hand(other)))
                ClearOtherHand(character, items, slot);
            return;
        }
        const std::int32_t t1 = WeaponType(h1);
        const std::int32_t t2 = WeaponType(h2);
        if ((t1 == 12 && t2 == 13) || (t1 == 13 && t2 == 12))
            return;
        ClearOtherHand(character, items, slot);
        return;
    }
    if (trait || !IsWeapon(h1) || !IsWeapon(h2) || IsEmpty(h1) || IsEmpty(h2))
        return;
    ClearOtherHand(character, items, slot);
}

void CharacterDataUtil::ClearAllEquipment(OwnedCharacter* character, ItemList& items) const {
    if (character == nullptr)
        return;
    std::vector<std::int32_t> slots;
    for (const auto& [slot, item] : character->Equipment())
        slots.push_back(slot);
    for (const std::int32_t slot : slots) {
        if (slot == 5 || slot == 6)
            continue;
        std::shared_ptr<OwnedItem> empty = QueryPredicates::SelectEmptyItem(
            items, slot, character->GetClassKind(), character->GetClassKind() == 3);
        if (empty == nullptr) {
            eng::Debug::LogError(
                fmt::format("No empty item fits slot {} of character {}", slot, character->GetId()));
            continue;
        }
        Equip(character, items, slot, std::move(empty));
    }
}

bool CharacterDataUtil::IsAccessoryTriggerItem(const OwnedItem& item) {
    if (item.GetKind() != 2 && item.GetKind() != 3) {
        eng::Debug::LogError(
            fmt::format("Item {} of kind {} is not equipment", item.GetId(), item.GetKind()));
        return false;
    }
    const std::int32_t triggerId = TriggerIdOf(item);
    if (triggerId == 0)
        return false;
    const EffectSetRecord* effect = RecordLookup::Find<EffectSetRecord>(triggerId);
    if (effect == nullptr)
        return false;
    const EffectKindRecord* kind = RecordLookup::Find<EffectKindRecord>(effect->GetEffect0Kind());
    return kind != nullptr && kind->GetEffectCode() == kAccessoryTriggerCode;
}

}  // namespace game
