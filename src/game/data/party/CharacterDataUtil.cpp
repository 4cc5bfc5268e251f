#include "game/data/party/CharacterDataUtil.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/units/PartyMemberStatus.h"
#include "game/core/JsonList.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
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

}  // namespace game
