#include "game/state/owned/BattleUnitStatus.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Errors.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/UnitStatusSelectors.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// The monster record's column of each parameter kind it sets (maximum HP and MP apart).
constexpr std::array<std::pair<ParameterKind, int>, 18> kParameterColumns{{
    {ParameterKind::Level, 9},
    {ParameterKind::Strength, 18},
    {ParameterKind::Kind5, 19},
    {ParameterKind::Kind6, 20},
    {ParameterKind::Kind7, 36},
    {ParameterKind::Kind8, 21},
    {ParameterKind::Kind9, 22},
    {ParameterKind::Attack, 24},
    {ParameterKind::Defense, 26},
    {ParameterKind::MagicDefense, 27},
    {ParameterKind::MagicEvasion, 32},
    {ParameterKind::Kind15, 35},
    {ParameterKind::HitRate, 29},
    {ParameterKind::Evasion, 31},
    {ParameterKind::Kind18, 33},
    {ParameterKind::CriticalRate, 34},
    {ParameterKind::StrikePower, 14},
    {ParameterKind::Kind24, 27},
}};
constexpr int kMaxHpColumn = 10;
constexpr int kMaxMpColumn = 11;
constexpr int kMagicColumn = 25;
constexpr int kOtherVariantMagicColumn = 23;
constexpr std::int32_t kMagicColumnVariant = 6;
constexpr int kStatusIdColumn = 15;
constexpr int kStatusValueBColumn = 16;
constexpr int kKindSetColumn = 5;
constexpr int kElementAffinitySetColumn = 6;
constexpr int kStatusAffinityOwnerColumn = 7;
constexpr int kStartingConditionColumn = 8;
constexpr int kAttackElementSetColumn = 17;

void AddEntry(CharacterParameter::IdTable& table, const UnitStatusSelectors::Entry& entry) {
    const std::int32_t key = UnitStatusSelectors::KeyOf(entry);
    if (!table.emplace(key, UnitStatusSelectors::ValueOf(entry)).second)
        throw eng::ArgumentException(fmt::format("The merged table of a battle unit has key {} twice", key));
}

}  // namespace

void BattleUnitStatus::InitFromMaster(const MasterRecord& record) {
    for (const auto& [kind, column] : kParameterColumns)
        SetBaseValue(kind, record.GetInt(column));
    SetBaseValue(ParameterKind::Magic, record.GetInt(ConfigManager::GetVariantId() == kMagicColumnVariant
                                                         ? kMagicColumn
                                                         : kOtherVariantMagicColumn));
    SetBaseValue(ParameterKind::MaxHp, record.GetInt(kMaxHpColumn));
    SetCurrentHp(record.GetInt(kMaxHpColumn));
    SetBaseValue(ParameterKind::MaxMp, record.GetInt(kMaxMpColumn));
    SetCurrentMp(record.GetInt(kMaxMpColumn));
    statusId_ = record.GetInt(kStatusIdColumn);
    statusValueB_ = record.GetInt(kStatusValueBColumn);
    BaseListA() = RecordGroups::GetMemberIds(record.GetInt(kAttackElementSetColumn));
    BaseTableA() = RecordGroups::GetMemberKinds(record.GetInt(kElementAffinitySetColumn));
    BaseTableB() = RecordGroups::GetConditionValues(record.GetInt(kStatusAffinityOwnerColumn));
    BaseListB() = RecordGroups::GetMemberIds(record.GetInt(kKindSetColumn));
    if (const auto* condition = RecordLookup::Find<ConditionRecord>(record.GetInt(kStartingConditionColumn)))
        Conditions().push_back(condition);
    masterFlag37_ = record.GetInt37();
}

CharacterParameter::IdTable BattleUnitStatus::BuildMergedMap() const {
    IdTable merged;
    for (const auto& entry : keyedValues_)
        AddEntry(merged, entry);
    for (const auto& entry : BaseTableB())
        if (LacksKey(entry.first))
            AddEntry(merged, entry);
    return merged;
}

bool BattleUnitStatus::IsDisabled() const {
    constexpr std::int32_t kHiddenCondition = 659;
    constexpr std::int32_t kStoneCondition = 11;
    constexpr std::int32_t kFadedCondition = 679;
    constexpr std::int32_t kFadeLiftingCondition = 602;
    if (GetCurrentHp() <= 0)
        return true;
    if (FallsAtZeroMp() && GetCurrentMp() <= 0 && mpEmpty_)
        return true;
    const ConditionList& conditions = Conditions();
    if (BattleUtility::HasCondition(conditions, kHiddenCondition)) {
        if (holdFlag_)
            return true;
        if (const RunContext* run = SharedContext::GetCurrent()) {
            const auto& ids = run->battle.holdExemptIds;
            if (std::find(ids.begin(), ids.end(), subjectId_) != ids.end())
                return true;
        }
    }
    if (dynamic_cast<const PartyMemberStatus*>(this) != nullptr)
        return false;
    if (BattleUtility::HasCondition(conditions, kStoneCondition))
        return true;
    return BattleUtility::HasCondition(conditions, kFadedCondition) &&
           !BattleUtility::HasCondition(conditions, kFadeLiftingCondition);
}

}  // namespace game
