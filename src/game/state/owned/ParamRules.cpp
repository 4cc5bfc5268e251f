/*
 * Maps parameter kinds to record columns, caps and text keys, and moves values between master
 * records, items and a party member's status. Reading goes from a character through its status, or
 * from an item through the detail record of its kind; writing goes into the status as base values,
 * charges or refresh bonuses. Kinds that do not apply yield 0, an empty result or no write instead
 * of an error. The state kept here is one shared priority list, which MergeIdTables uses to settle
 * conflicts, so it has to be set before tables are merged by rank.
 */
#include "game/state/owned/ParamRules.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/core/WrapMath.h"
#include "game/core/log/Log.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BaseKindColumns.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// The int columns of the two detail records that hold an item's bonus, by parameter kind; -1 for none.
struct BonusColumns {
    std::int32_t kind2;
    std::int32_t kind3;
};

// Defense is {-1, 5}, for example: a kind-2 item adds nothing to it and a kind-3 item adds int 5
// of its detail record. Callers must test for a negative column before they read the record.
BonusColumns ColumnsOf(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::MaxHp:
            return {32, 26};
        case ParameterKind::MaxMp:
            return {33, 27};
        case ParameterKind::Strength:
            return {25, 20};
        case ParameterKind::Kind5:
            return {26, 21};
        case ParameterKind::Kind6:
            return {27, 22};
        case ParameterKind::Kind7:
            return {9, 7};
        case ParameterKind::Kind8:
            return {28, 23};
        case ParameterKind::Kind9:
            return {29, 24};
        // Column 8 serves here as the sign that kind-2 items have an attack bonus;
        // GetKind2DetailBonus takes the number itself from GetEffectiveValue.
        case ParameterKind::Attack:
            return {8, -1};
        case ParameterKind::Defense:
            return {-1, 5};
        case ParameterKind::MagicDefense:
            return {-1, 6};
        case ParameterKind::MagicEvasion:
            return {-1, 9};
        case ParameterKind::Magic:
            return {30, 25};
        case ParameterKind::HitRate:
            return {10, -1};
        case ParameterKind::Evasion:
            return {11, 8};
        case ParameterKind::Kind18:
            return {12, 10};
        case ParameterKind::CriticalRate:
            return {31, -1};
        default:
            return {-1, -1};
    }
}

// Kinds with a value: 1 to 19, 21, 23, 24, 203 and 204.
bool ParamHasGetter(ParameterKind kind) {
    const auto value = static_cast<std::int32_t>(kind);
    return (value >= 1 && value <= 24 && value != 20 && value != 22) || value == 203 || value == 204;
}

// Kinds with a base value the rules write: those with a value but 1, 23 and 24.
bool ParamHasSetter(ParameterKind kind) {
    return ParamHasGetter(kind) && kind != ParameterKind::Level && kind != ParameterKind::Kind23 &&
           kind != ParameterKind::Kind24;
}

// The column before a class record's charge maxima (kinds 1 to 8 in the eight columns after it).
constexpr int kParamChargeMaximumColumnBefore = 18;

// The registered reset empties the list. With an empty list MergeIdTables keeps the first table's
// value on every shared key, until SetValuePriority fills it again.
std::vector<std::int32_t>& ValuePriority() {
    static std::vector<std::int32_t> priority;
    ENG_REGISTER_STATIC_RESET([] { priority.clear(); });
    return priority;
}

// A smaller position ranks higher. A value outside the list gets -1 and therefore ranks ahead of
// the listed ones.
std::ptrdiff_t PositionOf(std::int32_t value) {
    const auto& priority = ValuePriority();
    const auto it = std::find(priority.begin(), priority.end(), value);
    return it == priority.end() ? -1 : it - priority.begin();
}

}  // namespace

// Null means that the kind has no cap constant, as with Kind7, which lies between capped kinds.
const char* ParamRules::GetCapKey(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Level:
            return "ParameterCap1";
        case ParameterKind::MaxHp:
            return "MaxHp";
        case ParameterKind::MaxMp:
            return "MaxMp";
        case ParameterKind::Strength:
            return "ParameterCap4";
        case ParameterKind::Kind5:
            return "ParameterCap5";
        case ParameterKind::Kind6:
            return "ParameterCap6";
        case ParameterKind::Kind8:
            return "ParameterCap8";
        case ParameterKind::Kind9:
            return "ParameterCap9";
        case ParameterKind::Attack:
            return "ParameterCap10";
        case ParameterKind::Defense:
            return "ParameterCap11";
        case ParameterKind::MagicDefense:
            return "ParameterCap12";
        case ParameterKind::MagicEvasion:
            return "ParameterCap13";
        case ParameterKind::Magic:
            return "ParameterCap14";
        case ParameterKind::Kind15:
            return "ParameterCap15";
        case ParameterKind::HitRate:
            return "ParameterCap16";
        case ParameterKind::Evasion:
            return "ParameterCap17";
        case ParameterKind::Kind18:
            return "ParameterCap18";
        case ParameterKind::CriticalRate:
            return "ParameterCap19";
        default:
            return nullptr;
    }
}

// The 0 for a kind without a key is not a limit. Check GetCapKey before clamping with the answer:
// std::min would turn a Kind7 value of 50 into 0.
std::int32_t ParamRules::GetCap(ParameterKind kind) {
    const char* key = GetCapKey(kind);
    return key == nullptr ? 0 : GameConstants::GetInt(key);
}

std::string ParamRules::GetNameKey(std::int32_t kind) {
    // Kinds 1 to 17, in kind order.
    static constexpr std::array<const char*, 17> kKeys{
        "parameter.level",         "parameter.max_hp",   "parameter.max_mp",  "parameter.strength",
        "parameter.speed",         "parameter.vitality", "parameter.spirit",  "parameter.intellect",
        "parameter.luck",          "parameter.attack",   "parameter.defence", "parameter.magic_defence",
        "parameter.magic_evasion", "parameter.magic",    "parameter.resolve", "parameter.accuracy",
        "parameter.evasion"};
    // Kinds count from 1 and the array from 0, so kind 17 reads index 16, while 0 and 18 are
    // turned away here before the subtraction.
    if (kind < 1 || kind > static_cast<std::int32_t>(kKeys.size()))
        return {};
    return kKeys[static_cast<std::size_t>(kind) - 1];
}

// Asks the status for the natural value, where GetValue asks for the effective one. A null
// character, a character without parameters and a kind without a value all give 0.
std::int32_t ParamRules::GetBlockValue(const OwnedCharacter* character, ParameterKind kind) {
    const PartyMemberStatus* status = character == nullptr ? nullptr : character->GetParameters();
    if (status == nullptr || !ParamHasGetter(kind))
        return 0;
    return status->GetNaturalValue(kind);
}

std::int32_t ParamRules::GetValue(const OwnedCharacter* character, ParameterKind kind, bool asValue) {
    const PartyMemberStatus* status = character == nullptr ? nullptr : character->GetParameters();
    if (status == nullptr || !ParamHasGetter(kind))
        return 0;
    // The caller's asValue matters for the two evasion kinds alone; other kinds are always asked
    // with true.
    const bool form = kind == ParameterKind::MagicEvasion || kind == ParameterKind::Evasion ? asValue : true;
    const std::int32_t value = status->GetEffectiveValue(kind, form);
    // The character cannot be null here, because status was obtained from it. Attack is limited at
    // this point when the hand equipment rule fails: with a cap of 255, an effective 300 becomes
    // 255, but stays 300 when the rule holds.
    if (kind == ParameterKind::Attack && !character->CheckHandEquipmentRule())
        return std::min(value, GetCap(kind));
    return value;
}

// In the numbering of GetNameKey these are attack, defence, magic defence, accuracy and evasion.
bool ParamRules::HasPairedValue(std::int32_t kind) {
    return kind == 10 || kind == 11 || kind == 12 || kind == 16 || kind == 17;
}

// The answers for 12, 13 and 17 follow the configuration at the time of the call, so a kept answer
// can go stale; those for 16, 18 and 19 are fixed.
bool ParamRules::ShowsMark(std::int32_t kind) {
    switch (kind) {
        case 12:
            return ConfigManager::IsVariantRuleA();
        case 13:
        case 17:
            return ConfigManager::IsVariantRuleB();
        case 16:
        case 18:
        case 19:
            return true;
        default:
            return false;
    }
}

std::int32_t ParamRules::GetItemBonus(const OwnedItem* item, ParameterKind kind) {
    if (item == nullptr)
        return 0;
    // The item's kind picks the detail record, so a kind-1 item gives 0 even if another detail
    // pointer has been set on it.
    switch (item->GetKind()) {
        case 2:
            return GetKind2DetailBonus(item->GetKindTwoDetail(), kind);
        case 3:
            return GetKind3DetailBonus(item->GetKindThreeDetail(), kind);
        default:
            return 0;
    }
}

std::int32_t ParamRules::GetKind2DetailBonus(const EquipmentRecord* record, ParameterKind kind) {
    const std::int32_t column = ColumnsOf(kind).kind2;
    if (record == nullptr || column < 0)
        return 0;
    // This test has to come before the plain column read, which would return the raw int 8 for
    // attack.
    if (kind == ParameterKind::Attack)
        return record->GetEffectiveValue();
    return record->GetInt(column);
}

std::int32_t ParamRules::GetKind3DetailBonus(const Table11Record* record, ParameterKind kind) {
    const std::int32_t column = ColumnsOf(kind).kind3;
    if (record == nullptr || column < 0)
        return 0;
    return record->GetInt(column);
}

// Starts from a copy of the first table and adds the second. On a shared key the value with the
// smaller position wins, and a tie keeps the first table's. With priority [7, 3], merging {1: 3}
// with {1: 7} gives {1: 7}, since position 0 is below 1.
ParamRules::IdTable ParamRules::MergeIdTables(const IdTable& a, const IdTable& b) {
    IdTable merged(a);
    for (const auto& [key, value] : b) {
        auto [it, added] = merged.try_emplace(key, value);
        if (!added && PositionOf(value) < PositionOf(it->second))
            it->second = value;
    }
    return merged;
}

const std::vector<std::int32_t>& ParamRules::GetValuePriority() {
    return ValuePriority();
}

void ParamRules::SetValuePriority(std::vector<std::int32_t> priority) {
    ValuePriority() = std::move(priority);
}

ParamRules::IdList ParamRules::GetDetailLinkedIds(const Table11Record* detail) {
    return detail == nullptr ? IdList{} : RecordGroups::CollectPairIdsA(detail->GetInt(19));
}

// The table numbers match those of SetIdTable: 0 is read from int 17 and stored as the table A
// part, 1 is read from int 18 and stored as the table B part. Other numbers give an empty table
// here and are ignored there.
ParamRules::IdTable ParamRules::GetDetailIdTable(const Table11Record* detail, std::int32_t tableNumber) {
    if (detail == nullptr)
        return {};
    switch (tableNumber) {
        case 0:
            return RecordGroups::GetMemberKinds(detail->GetInt(17));
        case 1:
            return RecordGroups::GetConditionValues(detail->GetInt(18));
        default:
            return {};
    }
}

// The kind is tested before the detail record is used, so a kind-3 detail left on an item that was
// relinked to another kind contributes nothing.
ParamRules::IdList ParamRules::GetItemLinkedIds(const OwnedItem* item) {
    if (item == nullptr || item->GetKind() != 3)
        return {};
    return GetDetailLinkedIds(item->GetKindThreeDetail());
}

ParamRules::IdTable ParamRules::GetItemIdTable(const OwnedItem* item, std::int32_t tableNumber) {
    if (item == nullptr || item->GetKind() != 3)
        return {};
    return GetDetailIdTable(item->GetKindThreeDetail(), tableNumber);
}

// Kinds without a writable base value are dropped silently, so ApplyBaseRecord needs no filter of
// its own.
void ParamRules::SetBaseValue(PartyMemberStatus& status, ParameterKind kind, std::int32_t value) {
    if (ParamHasSetter(kind))
        status.SetBaseValue(kind, value);
}

void ParamRules::ApplyBaseRecord(PartyMemberStatus& status, const MasterRecord& record) {
    for (const auto& [kind, column] : kBaseKindColumns)
        SetBaseValue(status, kind, record.GetInt(column));
    for (const ChargeKind charge : kChargeKinds) {
        // Charge kind 1 reads int 19 and charge kind 8 reads int 26.
        const std::int32_t maximum =
            record.GetInt(kParamChargeMaximumColumnBefore + static_cast<int>(charge));
        status.BaseChargeMaximum()[charge] = maximum;
        // Current charges are lowered to the new maximum but never raised: with a maximum of 3, 5
        // charges become 3 and 2 stay 2.
        if (status.GetCurrentCharges(charge) > maximum)
            status.SetCurrentCharges(charge, maximum);
    }
}

// Unlike SetBaseValue, this does not filter the kind, and it writes the refresh bonus, leaving the
// base value to SetBaseValue.
void ParamRules::SetEquipmentValue(PartyMemberStatus& status, ParameterKind kind, std::int32_t value) {
    status.SetRefreshBonus(kind, value);
}

void ParamRules::SetLinkedIds(PartyMemberStatus& status, IdList ids) {
    status.GetRefreshBonusSet().SetListAPart(std::move(ids));
}

void ParamRules::SetIdTable(PartyMemberStatus& status, IdTable table, std::int32_t tableNumber) {
    if (tableNumber == 0)
        status.GetRefreshBonusSet().SetTableAPart(std::move(table));
    else if (tableNumber == 1)
        status.GetRefreshBonusSet().SetTableBPart(std::move(table));
}

// Collects the modifier records of one group into a table from parameter kind to signed change. In
// a record, int 1 is the group, int 2 the kind, int 3 the operation and int 4 the amount.
// Operations other than subtract and percent use the amount as read. Without master data the table
// is empty.
ParamRules::IdTable ParamRules::BuildParameterModifiers(std::int32_t group,
                                                        const CharacterParameter* holder) {
    using Record = RecordGroups::ParameterModifierRecord;
    constexpr std::int32_t kSubtract = 2;
    constexpr std::int32_t kPercent = 3;
    // Decides whether a percentage can be worked out from the holder. Kinds 6, 11 and 12 accept
    // any holder, the others need a PartyMemberStatus. If the answer is false, a percent record
    // keeps its plain amount, so 25 stays 25.
    const auto qualifies = [holder](std::int32_t kind) {
        if (holder == nullptr)
            return false;
        if (kind == 6 || kind == 11 || kind == 12)
            return true;
        return dynamic_cast<const PartyMemberStatus*>(holder) != nullptr;
    };
    IdTable modifiers;
    if (!MasterData::HasInstance())
        return modifiers;
    const RecordDictionary<Record>* records = MasterData::Instance()->GetAll<Record>();
    if (records == nullptr)
        return modifiers;
    // The duplicate error thrown inside is caught in this same method. The whole group is then
    // dropped and logged, so callers get an empty table and not a partly filled one.
    try {
        for (const Record& record : *records) {
            if (record.GetInt(1) != group)
                continue;
            const std::int32_t kind = record.GetInt(2);
            const std::int32_t operation = record.GetInt(3);
            std::int32_t amount = record.GetInt(4);
            // Plain negation of the smallest 32-bit integer is undefined in C++, hence the
            // wrapping helper.
            if (operation == kSubtract)
                amount = WrapMath::Negate(amount);
            // The qualifies test must stay ahead of the dereference of holder, as it is what
            // rejects a null holder.
            if (operation == kPercent && qualifies(kind)) {
                const float current = static_cast<float>(BattleUtility::GetParameter(*holder, kind));
                // The amount becomes a float before the division, as 25 / 100 in integers would be
                // 0. A current value of 250 with amount 25 gives 62.5, truncated to 62.
                amount = WrapMath::Truncate(current * (static_cast<float>(amount) / 100.0f));
            }
            // An existing entry is not overwritten by emplace; its false result is what reveals a
            // second record for the same kind.
            if (!modifiers.emplace(kind, amount).second)
                throw eng::ArgumentException(
                    fmt::format("parameter kind {} is modified twice in modifier group {}", kind, group));
        }
    } catch (const eng::ArgumentException& error) {
        Log::Instance().Write(LogLevel::General, fmt::format("Parameter modifiers: {}", error.what()));
        return {};
    }
    return modifiers;
}

}  // namespace game
