/*
 * Builds a foe's battle parameters from its monster record and answers questions about the
 * resulting state. InitFromMaster checks the record's columns first, then fills base values,
 * lists, traits and the starting condition. The effective getters combine those base values with
 * battle modifiers on each call and store nothing. IsDisabled, IsAbsent and CanReceiveCondition
 * read the live condition list, and IsDisabled also depends on whether the status was built from a
 * record.
 */
#include "game/state/owned/BattleUnitStatus.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Errors.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/ParamRules.h"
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
// HP and MP stay out of the column table because each of these columns sets both the maximum and
// the current value.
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

// emplace leaves an existing key untouched and reports it, so a duplicate becomes an exception
// rather than a silently lost value.
void AddEntry(CharacterParameter::IdTable& table, const UnitStatusSelectors::Entry& entry) {
    const std::int32_t key = UnitStatusSelectors::KeyOf(entry);
    if (!table.emplace(key, UnitStatusSelectors::ValueOf(entry)).second)
        throw eng::ArgumentException(fmt::format("The merged table of a battle unit has key {} twice", key));
}

}  // namespace

namespace {

constexpr int kP25Column = 28;
constexpr int kP26Column = 30;
constexpr int kFlag37Column = 37;
// The foe's command group, whose trait records give its traits.
constexpr int kTraitGroupColumn = 38;
constexpr std::int32_t kTraitA = 2;
constexpr std::int32_t kTraitB = 4;
constexpr std::int32_t kTraitC = 5;

// A short record fails before anything changes, naming the monster and the first column it lacks.
void CheckColumns(const MasterRecord& record) {
    // The trait group column, 38, is the highest one InitFromMaster reads, so this loop covers
    // them all; reading a higher column there means raising this bound too.
    for (int column = 0; column <= kTraitGroupColumn; ++column) {
        try {
            (void)record.GetInt(column);
        } catch (const eng::IndexOutOfRangeException&) {
            // Only the out-of-range error is reworded; any other exception from GetInt passes
            // through unchanged.
            throw eng::IndexOutOfRangeException(
                fmt::format("BattleUnitStatus::InitFromMaster: monster record {} has no int column {}",
                            record.GetId(), column));
        }
    }
}

}  // namespace

// Maps a kind to the name of its cap constant. The number in the key is not the one in the kind's
// name (Kind5 uses StatusCapP4), so it can't be derived from it. Null means the kind has no cap,
// as for Level or MaxHp, and GetEffectiveValue then skips the floor at 0 as well.
const char* BattleUnitStatus::GetStatusCapKey(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Strength:
            return "StatusCapP3";
        case ParameterKind::Kind5:
            return "StatusCapP4";
        case ParameterKind::Kind6:
            return "StatusCapP5";
        case ParameterKind::Kind8:
            return "StatusCapP7";
        case ParameterKind::Kind9:
            return "StatusCapP8";
        case ParameterKind::Attack:
            return "StatusCapP9";
        case ParameterKind::Defense:
            return "StatusCapP10";
        case ParameterKind::MagicDefense:
            return "StatusCapP11";
        case ParameterKind::MagicEvasion:
            return "StatusCapP12";
        case ParameterKind::Magic:
            return "StatusCapP13";
        case ParameterKind::Kind15:
            return "StatusCapP14";
        case ParameterKind::HitRate:
            return "StatusCapP15";
        case ParameterKind::Evasion:
            return "StatusCapP16";
        case ParameterKind::CriticalRate:
            return "StatusCapP18";
        case ParameterKind::Kind22:
            return CharacterParameter::kCappedParameterCapKey;
        default:
            return nullptr;
    }
}

void BattleUnitStatus::InitFromMaster(const MasterRecord& record) {
    // Has to come before the first setter, so that a short record leaves the status as it was.
    CheckColumns(record);
    // Two kinds, MagicDefense and Kind24, both take their value from column 27.
    for (const auto& [kind, column] : kParameterColumns)
        SetBaseValue(kind, record.GetInt(column));
    // Variant 6 reads column 25; every other variant reads column 23.
    SetBaseValue(ParameterKind::Magic, record.GetInt(ConfigManager::GetVariantId() == kMagicColumnVariant
                                                         ? kMagicColumn
                                                         : kOtherVariantMagicColumn));
    SetBaseValue(ParameterKind::MaxHp, record.GetInt(kMaxHpColumn));
    // Current HP takes the same column as the base maximum, and current MP does likewise below.
    SetCurrentHp(record.GetInt(kMaxHpColumn));
    SetBaseValue(ParameterKind::MaxMp, record.GetInt(kMaxMpColumn));
    SetCurrentMp(record.GetInt(kMaxMpColumn));
    // Comes from the game constants, not the record, so it doesn't differ from monster to monster.
    SetBaseValue(ParameterKind::Kind22, GameConstants::GetInt(kStartingKind22Key));
    SetBaseValue(ParameterKind::Kind203, record.GetInt(kP25Column));
    SetBaseValue(ParameterKind::Kind204, record.GetInt(kP26Column));
    statusId_ = record.GetInt(kStatusIdColumn);
    statusValueB_ = record.GetInt(kStatusValueBColumn);
    statusValueC_ = 0;
    scriptValues_.fill(0);
    recordId_ = record.GetId();
    BaseListA() = RecordGroups::GetMemberIds(record.GetInt(kAttackElementSetColumn));
    BaseTableA() = RecordGroups::GetMemberKinds(record.GetInt(kElementAffinitySetColumn));
    BaseTableB() = RecordGroups::GetConditionValues(record.GetInt(kStatusAffinityOwnerColumn));
    BaseListB() = RecordGroups::GetMemberIds(record.GetInt(kKindSetColumn));
    // The trait list is used only during this call; what remains of it is three flags, for ids 2,
    // 4 and 5.
    const GameRules::IdList traits = GameRules::GetTraitList(record.GetInt(kTraitGroupColumn));
    const auto holds = [&traits](std::int32_t trait) {
        return std::find(traits.begin(), traits.end(), trait) != traits.end();
    };
    SetTraitA(holds(kTraitA));
    SetTraitB(holds(kTraitB));
    traitC_ = holds(kTraitC);
    // An id without a condition record simply gives no starting condition. The lists above are
    // assigned but this one is appended to, so a second call on the same status would add the
    // condition again.
    if (const auto* condition = RecordLookup::Find<ConditionRecord>(record.GetInt(kStartingConditionColumn)))
        Conditions().push_back(condition);
    masterFlag37_ = record.GetInt(kFlag37Column);
    // Set last, so a first build that throws part way doesn't count as built; IsDisabled relies on
    // this flag.
    builtFromMaster_ = true;
}

// Base plus battle modifier, clamped only for kinds with a cap key. With base 50 and modifier -70,
// a capped kind gives 0 while an uncapped one gives -20. The unnamed flag has no influence here.
std::int32_t BattleUnitStatus::GetEffectiveValue(ParameterKind kind, bool /*asValue*/) const {
    const std::int32_t sum = GetBaseValue(kind) + GetBattleModifier(kind);
    const char* capKey = GetStatusCapKey(kind);
    if (capKey == nullptr)
        return sum;
    // A cap the constant table lacks keeps only the floor: reading it as 0 would zero the parameter.
    if (!GameConstants::Contains(capKey))
        return std::max(0, sum);
    // The floor is applied before the cap: 90 + 20 under a cap of 99 gives 99.
    return std::min(std::max(0, sum), GameConstants::GetInt(capKey));
}

// Merges modifier table A into a copy of base table A. When both hold a key, the value standing
// later in the priority list wins: with priorities {3, 1, 2}, base 1 yields to modifier 2 but not
// to 3.
CharacterParameter::IdTable BattleUnitStatus::GetEffectiveTableB() const {
    const auto& priority = ParamRules::GetValuePriority();
    const auto position = [&priority](std::int32_t value) -> std::ptrdiff_t {
        const auto found = std::find(priority.begin(), priority.end(), value);
        // Unlisted values rank below every listed one, so they never replace a base value, though
        // they are still added under a new key.
        return found == priority.end() ? -1 : found - priority.begin();
    };
    IdTable merged(BaseTableA());
    for (const auto& [key, value] : ModifierTableA()) {
        auto [it, added] = merged.try_emplace(key, value);
        // The strict comparison keeps the base value on a tie.
        if (!added && position(value) > position(it->second))
            it->second = value;
    }
    return merged;
}

bool BattleUnitStatus::CanReceiveCondition(const ConditionRecord& record) const {
    constexpr int kStackingColumn = 4;
    const ConditionList& conditions = Conditions();
    // Compares record addresses, not ids, so the caller must pass the same record object that the
    // list points to.
    if (std::find(conditions.begin(), conditions.end(), &record) == conditions.end())
        return true;
    // A condition already held can be taken again only if its column 4 is 1.
    return record.GetInt(kStackingColumn) == 1;
}

bool BattleUnitStatus::IsAbsent() const {
    constexpr std::int32_t kAbsentCondition = 34;
    return BattleUtility::HasCondition(Conditions(), kAbsentCondition) || GetTraitA();
}

CharacterParameter::IdTable BattleUnitStatus::BuildMergedMap() const {
    IdTable merged;
    for (const auto& entry : KeyedValues())
        AddEntry(merged, entry);
    // AddEntry throws on a repeated key, so base entries go in only when LacksKey accepts their
    // key; the keyed values therefore take precedence.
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
    // Empty MP disables only when all three tests agree; a unit that doesn't fall at zero MP goes
    // on to the checks below.
    if (FallsAtZeroMp() && GetCurrentMp() <= 0 && GetMpEmpty())
        return true;
    const ConditionList& conditions = Conditions();
    // Condition 659 alone is not enough: either the hold flag is set or the current run lists this
    // subject's id. Without a current run only the flag counts.
    if (BattleUtility::HasCondition(conditions, kHiddenCondition)) {
        if (holdFlag_)
            return true;
        if (const RunContext* run = SharedContext::GetCurrent()) {
            const auto& ids = run->battle.holdExemptIds;
            if (std::find(ids.begin(), ids.end(), subjectId_) != ids.end())
                return true;
        }
    }
    // Party members, and statuses not built from a record, stop here, so conditions 11 and 679
    // below never disable them.
    if (!builtFromMaster_ || dynamic_cast<const PartyMemberStatus*>(this) != nullptr)
        return false;
    if (BattleUtility::HasCondition(conditions, kStoneCondition))
        return true;
    // Condition 679 disables only while 602 is absent; holding both leaves the unit enabled.
    return BattleUtility::HasCondition(conditions, kFadedCondition) &&
           !BattleUtility::HasCondition(conditions, kFadeLiftingCondition);
}

std::int32_t BattleUnitStatus::GetScriptValue(std::int32_t index) const {
    // Tested before the cast below, which would turn a negative index into a huge one.
    if (index < 0 || index >= kScriptValueCount)
        throw eng::IndexOutOfRangeException(
            fmt::format("Script value {} is outside the foe's 0 to {}", index, kScriptValueCount - 1));
    return scriptValues_[static_cast<std::size_t>(index)];
}

void BattleUnitStatus::SetScriptValue(std::int32_t index, std::int32_t value) {
    // Same range as the getter; a bad index throws before anything is written.
    if (index < 0 || index >= kScriptValueCount)
        throw eng::IndexOutOfRangeException(
            fmt::format("Script value {} is outside the foe's 0 to {}", index, kScriptValueCount - 1));
    scriptValues_[static_cast<std::size_t>(index)] = value;
}

}  // namespace game
