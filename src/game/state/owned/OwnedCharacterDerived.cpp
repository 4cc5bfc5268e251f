// The computed side of the owned character: its status built from the character record, the capped and
// derived values, the growth row, and the equipment effects pushed into the status.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/hooks/CharacterBuildHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/MenuCommandRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterMath.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// The int column of the character record behind each base value of the status, in the order of
// PartyMemberStatus::BaseValues; -1 for a value that starts at 0.
constexpr std::array<std::int32_t, 22> kBaseValueColumns{
    3,          // kind 1
    8,  9,  9,  // maximum HP, maximum MP, the field after them
    18, 19, 20, -1, 21, 22, 25, 26, 30, 31, 23, 24, 27, 29, -1, -1,  // kinds 4 to 19
    -1,                                                              // kind 203
    28};                                                             // the final base field

// The character record's int column of each charge kind's base maximum.
constexpr std::int32_t kFirstChargeColumn = 10;

// The table kinds and id-list kinds the refresh fills (the status keeps two of each).
constexpr std::array<std::int32_t, 2> kTableKinds{0, 1};
constexpr std::array<std::int32_t, 2> kIdListKinds{0, 1};

// Kinds 2 and 3 are the two item kinds whose detail records can grant conditions in Refresh; kind
// 2 is also the kind CheckHandEquipmentRule demands of the item in the other hand.
constexpr std::int32_t kOwnedCharacterDerivedEquipmentItemKind = 2;
constexpr std::int32_t kKindThreeItem = 3;
constexpr std::int32_t kHandSubKind = 2;
constexpr std::int32_t kCountedPairKind = 12;

}  // namespace

// Replaces the whole status rather than editing it, so pointers taken from GetParameters earlier
// no longer lead to this character's status. Refresh is not called here: a caller that wants the
// equipped items counted in the new status runs it afterwards.
void OwnedCharacter::SetCharacterRecord(const CharacterRecord* record, bool resetToFull) {
    characterRecord_ = record;
    block_->CharacterId = record == nullptr ? 0 : record->GetId();
    if (record == nullptr)
        throw eng::ArgumentNullException(
            fmt::format("OwnedCharacter {}: no character record given", block_->Id));

    PartyMemberStatus::BaseValues values{};
    for (std::size_t i = 0; i < kBaseValueColumns.size(); ++i)
        values[i] = kBaseValueColumns[i] < 0 ? 0 : record->GetInt(kBaseValueColumns[i]);
    // Set after the loop, so the constant decides the last place whatever the column table put
    // there.
    values[PartyMemberStatus::kBaseValueCount - 1] = GameConstants::GetInt(kParameterConstantKey);
    parameters_ = std::make_shared<PartyMemberStatus>(this, values);

    // Charge kinds count from 1, hence the minus 1: kind 1 reads int 10 and kind 8 reads int 17.
    for (ChargeKind kind : kChargeKinds)
        parameters_->BaseChargeMaximum()[kind] =
            record->GetInt(kFirstChargeColumn + static_cast<std::int32_t>(kind) - 1);

    if (!resetToFull)
        return;
    // HP and MP start from the effective maximum, which needs the base values already in place.
    // The charges below start from their base maximum instead, so the loop that fills it has to
    // run first.
    parameters_->SetCurrentHp(parameters_->GetEffectiveValue(ParameterKind::MaxHp));
    parameters_->SetCurrentMp(parameters_->GetEffectiveValue(ParameterKind::MaxMp));
    for (ChargeKind kind : kChargeKinds)
        parameters_->CurrentCharges()[kind] = parameters_->BaseChargeMaximum().at(kind);
}

// The source is read again after the old status has been released, so it must stay alive through
// the whole call; it belongs to another character or is held elsewhere.
void OwnedCharacter::SetParameters(const PartyMemberStatus& source) {
    parameters_ = std::make_shared<PartyMemberStatus>(source, this);
    parameters_->SetCurrentHp(source.GetCurrentHp());
    parameters_->SetCurrentMp(source.GetCurrentMp());
}

// The null check comes before the store, so a refused item leaves the slot and the status as they
// were. Refresh and CheckHandEquipmentRule dereference the stored items without a test and rely on
// this. Replacing an item keeps the slot's place in the walking order.
void OwnedCharacter::SetEquipment(std::int32_t slot, std::shared_ptr<OwnedItem> item) {
    if (item == nullptr)
        throw eng::ArgumentNullException(
            fmt::format("OwnedCharacter {}: no item for slot {}", block_->Id, slot));
    (*equipment_)[slot] = std::move(item);
    Refresh();
}

// Every total and list is built from nothing over all slots, not adjusted by the difference, so a
// removed or replaced item drops out by itself. Code that changes the table through Equipment()
// has to call this afterwards.
void OwnedCharacter::Refresh() {
    if (parameters_ == nullptr)
        return;
    PartyMemberStatus& status = *parameters_;

    for (ParameterKind kind : kParameterKinds) {
        // Summed in 64 bits because several large bonuses can pass the 32-bit range: two of
        // 1,500,000,000 make 3,000,000,000, above 2,147,483,647. Saturate narrows the total only
        // once, at the end.
        std::int64_t sum = 0;
        for (const auto& [slot, item] : *equipment_)
            sum += ParamRules::GetItemBonus(item.get(), kind);
        ParamRules::SetEquipmentValue(status, kind, ParameterMath::Saturate(sum));
    }

    GameRules::ConditionList granted;
    // Conditions are appended in slot order and repeats are kept: two items granting the same one
    // list it twice. An item of another kind, or one without its detail record, adds nothing.
    for (const auto& [slot, item] : *equipment_) {
        GameRules::ConditionList lookup;
        if (item->GetKind() == kOwnedCharacterDerivedEquipmentItemKind && item->GetKindTwoDetail() != nullptr)
            lookup = GameRules::BuildLookup(item->GetKindTwoDetail()->GetInt21());
        else if (item->GetKind() == kKindThreeItem && item->GetKindThreeDetail() != nullptr)
            lookup = GameRules::BuildLookup(item->GetKindThreeDetail()->GetInt16());
        granted.insert(granted.end(), lookup.begin(), lookup.end());
    }
    GameRules::SetEquipmentLookups(status, std::move(granted));

    // Unlike the lists around it, each table is folded item by item through MergeIdTables, which
    // settles ids that several items share. With nothing equipped an empty table is still handed
    // over.
    for (std::int32_t tableKind : kTableKinds) {
        ParamRules::IdTable merged;
        for (const auto& [slot, item] : *equipment_)
            merged = ParamRules::MergeIdTables(merged, ParamRules::GetItemIdTable(item.get(), tableKind));
        ParamRules::SetIdTable(status, std::move(merged), tableKind);
    }

    ParamRules::IdList linked;
    for (const auto& [slot, item] : *equipment_) {
        const ParamRules::IdList ids = ParamRules::GetItemLinkedIds(item.get());
        linked.insert(linked.end(), ids.begin(), ids.end());
    }
    ParamRules::SetLinkedIds(status, std::move(linked));

    for (std::int32_t listKind : kIdListKinds) {
        MenuCommandRules::IdList ids;
        for (const auto& [slot, item] : *equipment_) {
            const MenuCommandRules::IdList part = MenuCommandRules::GetItemIdList(item.get(), listKind);
            ids.insert(ids.end(), part.begin(), part.end());
        }
        MenuCommandRules::SetEquipmentIdList(status, std::move(ids), listKind);
    }
}

// The fallback of 1 looks the same as a record whose class kind is 1; code that must tell them
// apart uses GetClassKindStrict.
std::int32_t OwnedCharacter::GetClassKind() const {
    return characterRecord_ == nullptr ? 1 : characterRecord_->GetClassKind();
}

std::int32_t OwnedCharacter::GetClassKindStrict() const {
    if (characterRecord_ == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("OwnedCharacter {}: no character record is linked", block_->Id));
    return characterRecord_->GetClassKind();
}

// Caps the bonus alone. The sum with the record's base is capped again in GetCappedValue: with a
// cap of 99, a base of 5 and a bonus of 98 are both kept, yet the result is 99, not 103.
void OwnedCharacter::SetBonus(std::int32_t value) {
    const std::int32_t cap = GameConstants::GetInt(kValueCapKey);
    block_->Bonus = std::min(value, cap);
}

std::int32_t OwnedCharacter::GetCappedValue() const {
    // Held in 64 bits so that adding the bonus cannot overflow before the cap applies.
    const std::int64_t base = characterRecord_ == nullptr ? 0 : characterRecord_->GetCappedValueBase();
    return ParameterMath::Cap(base + block_->Bonus, GameConstants::GetInt(kValueCapKey));
}

// Null stands for both no matching row and master data that is not loaded. Callers cache only the
// pointer, so a null result is searched for again on the next call.
const Table21Record* OwnedCharacter::FindGrowthRow() const {
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<Table21Record>() == nullptr)
        return nullptr;
    const auto* rows = MasterData::Instance()->GetAll<Table21Record>();
    if (rows == nullptr)
        return nullptr;
    const std::int32_t characterId = block_->CharacterId;
    const std::int32_t progressId = block_->ProgressId;
    return rows->FindFirst([characterId, progressId](const Table21Record& row) {
        return row.GetInt01() == characterId && row.GetInt02() == progressId;
    });
}

// Shares its cache with GetGrowthRow. After a change from progress id 1 to 2 this still answers
// from row 1, until GetGrowthValueB or GetGrowthRow looks the row up again; from then on it
// answers from row 2.
std::int32_t OwnedCharacter::GetGrowthValueA() const {
    if (cachedGrowthRow_ == nullptr)
        cachedGrowthRow_ = FindGrowthRow();
    return cachedGrowthRow_ == nullptr ? 0 : cachedGrowthRow_->GetInt04();
}

std::int32_t OwnedCharacter::GetGrowthValueB() const {
    const Table21Record* row = GetGrowthRow();
    return row == nullptr ? 0 : row->GetInt03();
}

const Table21Record* OwnedCharacter::GetGrowthRow() const {
    if (cachedGrowthRow_ == nullptr || cachedGrowthRow_->GetInt02() != block_->ProgressId)
        cachedGrowthRow_ = FindGrowthRow();
    return cachedGrowthRow_;
}

std::int32_t OwnedCharacter::RefreshCappedValue() {
    const std::int32_t capped = GetCappedValue();
    // The cache starts at 0, so a capped value of 0 cannot be told from one never computed and is
    // worked out on every call. For other values only a change of the capped value triggers the
    // work.
    if (cachedCappedValue_ != capped || capped == 0) {
        cachedCappedValue_ = capped;
        cachedDerivedValue_ = GameRules::ResolveValueB(GetGrowthValueA(), capped, 1);
    }
    return cachedDerivedValue_;
}

// The first entry with the id wins and empty places are skipped. The result is the character's own
// entry, not a copy, so changes to it are kept.
std::shared_ptr<ProgressEntry> OwnedCharacter::GetActiveProgressEntry() const {
    for (const auto& entry : *progressEntries_) {
        if (entry != nullptr && entry->GetProgressId() == block_->ProgressId)
            return entry;
    }
    return nullptr;
}

std::int32_t OwnedCharacter::CountKind12Pairs() const {
    return static_cast<std::int32_t>(
        std::count_if(pairList_->begin(), pairList_->end(), [](const auto& pair) {
            // The list may hold empty places and pairs without a first record, so both are tested
            // before the column is read.
            return pair != nullptr && pair->GetFirst() != nullptr &&
                   pair->GetFirst()->GetInt(4) == kCountedPairKind;
        }));
}

// Walks the pairs on each call and stores nothing, so a pair added or removed counts at once.
bool OwnedCharacter::GetCachedStatic() const {
    return std::any_of(pairList_->begin(), pairList_->end(), [](const auto& pair) {
        return pair != nullptr && pair->GetFirst() != nullptr &&
               pair->GetFirst()->GetInt(kAbilityTraitColumn) == kTwoWeaponTrait;
    });
}

bool OwnedCharacter::CheckHandEquipmentRule() const {
    // A character with an empty hand does not meet the rule; the effective value of kind 10 asks this on
    // every read, so it must not fail for it.
    const auto first = equipment_->find(kFirstHandSlot);
    const auto second = equipment_->find(kSecondHandSlot);
    if (first == equipment_->end() || second == equipment_->end())
        return false;
    const OwnedItem& a = *first->second;
    const OwnedItem& b = *second->second;

    const CharacterBuildHook* hook = ServiceHub::Instance().Hook<CharacterBuildHook>();
    bool handPart = false;
    // True only when the two sides differ: two items of sub-kind 2, or none, fail the rule. The
    // item that is not of sub-kind 2 is then the one tested, whichever hand holds it.
    if ((a.GetSubKind() == kHandSubKind) != (b.GetSubKind() == kHandSubKind)) {
        const OwnedItem& other = a.GetSubKind() == kHandSubKind ? b : a;
        handPart = other.GetItemRecord() != nullptr &&
                   other.GetKind() == kOwnedCharacterDerivedEquipmentItemKind &&
                   other.GetKindTwoDetail() != nullptr && hook != nullptr &&
                   hook->TestRecord(other.GetKindTwoDetail()->GetId());
    }
    // Without a hook both halves are false, so the rule is never met.
    const bool accepted = hook != nullptr && hook->UsesAltSetup(this);
    return handPart && accepted;
}

}  // namespace game
