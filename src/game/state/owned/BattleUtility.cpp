/*
 * Answers questions about battle units and their condition lists, and carries out changes to
 * parameters and conditions for battle code. A unit is found by the address of its parameter
 * object in the party and enemy lists of the shared BattleActivity, while the running action comes
 * from a BattleSeams callback that may be unset. Condition lists hold record pointers: adding
 * compares the pointers, while searching and removing by key compare condition ids. The tests for
 * being unable to act also filter the candidates for a random pick. Parameter changes are routed
 * by kind number, and sums are formed in 64 bits before they are narrowed for the setters.
 */
#include "game/state/owned/BattleUtility.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/core/RandomUtil.h"
#include "game/core/log/Log.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/MenuCommandRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/ParameterMath.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

// Null entries are skipped here, unlike in the tests that go through RequireRecord, which throw on
// one. An empty list gives false.
bool BattleUtility::HasCondition(const ConditionList& conditions, std::int32_t conditionId) {
    return std::any_of(conditions.begin(), conditions.end(), [conditionId](const ConditionRecord* record) {
        return record != nullptr && record->GetConditionId() == conditionId;
    });
}

// One shared id is enough. An empty id list gives false whatever the conditions are.
bool BattleUtility::HasAnyConditionOf(const ConditionList& conditions, const std::vector<std::int32_t>& ids) {
    return std::any_of(ids.begin(), ids.end(),
                       [&conditions](std::int32_t id) { return HasCondition(conditions, id); });
}

// A condition counts when its kind is 1 or 2, or when its category is 2 whatever its kind. Null
// entries are passed over, so this can be asked of a list that HasKind1OrCategory2Condition would
// throw on.
bool BattleUtility::HasMissCondition(const ConditionList& conditions) {
    constexpr int kKindColumn = 5;
    constexpr int kCategoryColumn = 18;
    return std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
        if (record == nullptr)
            return false;
        const std::int32_t kind = record->GetInt(kKindColumn);
        return kind == 1 || kind == 2 || record->GetInt(kCategoryColumn) == 2;
    });
}

bool BattleUtility::UnitHasConditionId(const CharacterParameter& parameters, std::int32_t conditionId) {
    return HasCondition(parameters.Conditions(), conditionId);
}

// The owner is found by the address of its parameters, so a copy of the status would match no
// unit. Party units are searched first, the first match alone is told, and nothing happens when no
// unit owns the parameters. The condition list itself is not touched here.
void BattleUtility::NotifyConditionRemoved(const CharacterParameter& parameters,
                                           const ConditionRecord& record) {
    BattleActivity& battle = BattleActivity::Instance();
    for (const std::vector<BattleUnit*>* units : {&battle.PartyUnits(), &battle.EnemyUnits()})
        for (BattleUnit* unit : *units)
            if (unit != nullptr && unit->GetParameters() == &parameters) {
                unit->OnConditionRemoved(record);
                return;
            }
}

// Both halves must hold: the unit is under the guard effect and the command belongs to the guarded
// category. A null unit, a null command or an unset seam means not guarded.
bool BattleUtility::IsGuardedFrom(const CharacterParameter* unit, const MasterRecord* command) {
    if (unit == nullptr || command == nullptr)
        return false;
    const BattleSeams& seams = BattleSeams::Current();
    if (!seams.isUnitInEffect || !seams.isUnitInEffect(kGuardEffectId, *unit))
        return false;
    return MenuCommandRules::GetCategory(command) == kGuardedKindClass;
}

namespace {

constexpr int kCategoryColumn = 18;
constexpr int kConditionKindColumn = 5;
// Compared with an action's kind, not with its target type.
constexpr std::int32_t kTargetsFoeKind = 6;

// Turns a null list entry into an exception that names the calling method, so the callers can use
// the record as a reference without a test of their own.
const ConditionRecord& RequireRecord(const ConditionRecord* record, const char* caller) {
    if (record == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": a condition list holds a null entry");
    return *record;
}

// The order of the tests decides the result. Being absent from the battle lists, removed or
// inactive comes first and cannot be overruled; then come the two exemptions, for the running
// action and for the command; the conditions are read last. Null parameters find no unit and so
// return true before they are dereferenced.
bool UnableToAct(const CharacterParameter* parameters, const MasterRecord* command, bool strict) {
    const BattleUnit* unit = BattleUtility::FindUnitOf(parameters);
    if (unit == nullptr || unit->IsRemoved())
        return true;
    if (parameters->IsInactive())
        return true;
    // While an action of kind 6 runs whose first target is not a party unit, the unit counts as
    // able whatever conditions it holds. An unset callback, no running action, an empty target
    // list or a null first target falls through to the later tests.
    if (const auto& current = BattleSeams::Current().currentAction) {
        const BattleAction* action = current();
        if (action != nullptr && action->kind == kTargetsFoeKind && !action->targets.empty() &&
            action->targets.front() != nullptr && !action->targets.front()->IsPartyUnit())
            return false;
    }
    // A command on this list can be used despite disabling conditions. A null command never gets
    // this exemption.
    const auto always = BattleUtility::GetAlwaysUsableCommandIds();
    if (command != nullptr && std::find(always.begin(), always.end(), command->GetId()) != always.end())
        return false;
    const BattleUtility::ConditionList& conditions = parameters->Conditions();
    // Category 1 disables in both modes, category 3 only when strict is false. A unit whose one
    // condition has category 3 is therefore unable under IsUnableToAct but able under
    // IsUnableToActStrict.
    const bool disabling =
        std::any_of(conditions.begin(), conditions.end(), [strict](const ConditionRecord* record) {
            if (record == nullptr)
                return false;
            const std::int32_t category = record->GetInt(kCategoryColumn);
            return category == 1 || (!strict && category == 3);
        });
    // Holding the act-anyway condition cancels every disabling condition at once, however many
    // there are.
    return disabling && !BattleUtility::HasCondition(conditions, BattleUtility::kActAnywayConditionId);
}

}  // namespace

// Compares addresses, party list first, and skips null slots. The result is null for null
// parameters and for a status that belongs to no unit in the battle, which callers must expect.
BattleUnit* BattleUtility::FindUnitOf(const CharacterParameter* parameters) {
    if (parameters == nullptr)
        return nullptr;
    BattleActivity& activity = BattleActivity::Instance();
    for (auto* list : {&activity.PartyUnits(), &activity.EnemyUnits()})
        for (BattleUnit* unit : *list)
            if (unit != nullptr && unit->GetParameters() == parameters)
                return unit;
    return nullptr;
}

// Without the callback installed, no unit counts as acting or waiting.
bool BattleUtility::IsUnitActingOrWaiting(const BattleUnit& unit) {
    const auto& seam = BattleSeams::Current().isUnitActingOrWaiting;
    return seam && seam(unit);
}

std::int32_t BattleUtility::GetActorStateKey(const BattleUnit& unit) {
    if (unit.GetMotionControl() == nullptr)
        throw eng::NullReferenceException(
            "BattleUtility::GetActorStateKey: the unit has no motion controller");
    return unit.GetMotionControl()->GetActorStateKey();
}

bool BattleUtility::IsParameterInRoster(const CharacterParameter* parameters) {
    return FindUnitOf(parameters) != nullptr;
}

// Neither argument is read; the result is an empty list for every unit.
BattleUtility::ConditionList BattleUtility::GetRequiredConditions(const BattleUnit& /*unit*/,
                                                                  const ConditionList& /*table*/) {
    return {};
}

// The lenient and strict forms differ only in the flag they pass on, which decides whether
// category 3 conditions disable.
bool BattleUtility::IsUnableToAct(const CharacterParameter* parameters, const MasterRecord* command) {
    return UnableToAct(parameters, command, false);
}

bool BattleUtility::IsUnableToActStrict(const CharacterParameter* parameters, const MasterRecord* command) {
    return UnableToAct(parameters, command, true);
}

// Only the first command of the action is considered for the always-usable exemption.
bool BattleUtility::IsUnableToActForAction(const CharacterParameter* parameters, const BattleAction& action) {
    return IsUnableToAct(parameters, action.GetFirstCommand());
}

// A null unit is reported as not unable, the opposite of IsUnitOut, where null counts as out. The
// unit's auxObjectC is passed as the command, so an always-usable command held there keeps the
// unit able despite its conditions.
bool BattleUtility::IsUnitUnableToAct(const BattleUnit* unit) {
    if (unit == nullptr)
        return false;
    return unit->IsRemoved() || IsUnableToAct(unit->GetParameters(), unit->auxObjectC);
}

bool BattleUtility::IsUnitUnableToActStrict(const BattleUnit* unit) {
    if (unit == nullptr)
        return false;
    return unit->IsRemoved() || IsUnableToActStrict(unit->GetParameters(), unit->auxObjectC);
}

// Conditions are not searched here: a unit that is merely disabled by a category 1 condition is
// not out unless its parameters report it inactive.
bool BattleUtility::IsUnitOut(const BattleUnit* unit) {
    if (unit == nullptr || unit->IsRemoved())
        return true;
    const CharacterParameter* parameters = unit->GetParameters();
    return parameters == nullptr || parameters->IsInactive();
}

bool BattleUtility::AllUnitsIdle() {
    BattleActivity& activity = BattleActivity::Instance();
    for (auto* list : {&activity.PartyUnits(), &activity.EnemyUnits()})
        for (const BattleUnit* unit : *list)
            if (unit == nullptr)
                throw eng::NullReferenceException(
                    "BattleUtility::AllUnitsIdle: the battle lists a null unit");
    return true;
}

bool BattleUtility::AlwaysFalseForObject(const void* object) {
    if (object == nullptr)
        throw eng::NullReferenceException("BattleUtility::AlwaysFalseForObject: the object is null");
    return false;
}

// Keeps the list's order and its duplicates, and throws on a null entry. GetHolderConditionIds
// reads the list from Conditions() instead and leaves null entries out.
std::vector<std::int32_t> BattleUtility::GetCurrentConditionIds(CharacterParameter& parameters) {
    std::vector<std::int32_t> ids;
    for (const ConditionRecord* record : parameters.GetConditions())
        ids.push_back(RequireRecord(record, "BattleUtility::GetCurrentConditionIds").GetConditionId());
    return ids;
}

bool BattleUtility::HasCondition3(const CharacterParameter& parameters) {
    return HasCondition(parameters.Conditions(), 3);
}

bool BattleUtility::UnitHasCondition3(const BattleUnit* unit) {
    if (unit == nullptr)
        return false;
    if (unit->GetParameters() == nullptr)
        throw eng::NullReferenceException("BattleUtility::UnitHasCondition3: the unit has no parameters");
    return HasCondition3(*unit->GetParameters());
}

// Null parameters give false, so a false result does not prove that one of the three conditions is
// held.
bool BattleUtility::LacksConditions3And5And608(const CharacterParameter* parameters) {
    return parameters != nullptr && !HasAnyConditionOf(parameters->Conditions(), {3, 5, 608});
}

// Any category but 0 counts, negative ones included.
bool BattleUtility::HasColumn18Condition(CharacterParameter& parameters) {
    const ConditionList& conditions = parameters.GetConditions();
    return std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
        return RequireRecord(record, "BattleUtility::HasColumn18Condition").GetInt(kCategoryColumn) != 0;
    });
}

namespace {

// The scan stops at the first match, so a null entry throws only when no earlier entry has
// matched.
bool HasKindOrCategory2(const BattleUtility::ConditionList& conditions, std::int32_t kind,
                        const char* caller) {
    return std::any_of(conditions.begin(), conditions.end(), [&](const ConditionRecord* record) {
        const ConditionRecord& checked = RequireRecord(record, caller);
        return checked.GetInt(kConditionKindColumn) == kind || checked.GetInt(kCategoryColumn) == 2;
    });
}

}  // namespace

bool BattleUtility::HasKind2OrCategory2Condition(const ConditionList& conditions) {
    return HasKindOrCategory2(conditions, 2, "BattleUtility::HasKind2OrCategory2Condition");
}

bool BattleUtility::HasKind1OrCategory2Condition(const ConditionList& conditions) {
    return HasKindOrCategory2(conditions, 1, "BattleUtility::HasKind1OrCategory2Condition");
}

// Compares the record's own id, not the condition id that HasCondition compares. The two are read
// through different getters and must not be swapped.
bool BattleUtility::HasConditionRecordId(const CharacterParameter& parameters, std::int32_t recordId) {
    const ConditionList& conditions = parameters.Conditions();
    return std::any_of(conditions.begin(), conditions.end(), [recordId](const ConditionRecord* record) {
        return RequireRecord(record, "BattleUtility::HasConditionRecordId").GetId() == recordId;
    });
}

// Null counts as not being a party unit. CreateAttackAction thus gives a null attacker the target
// type of a foe, and CheckActionCommand lets an action without an actor go on to its command test.
bool BattleUtility::IsNotPartyUnit(const BattleUnit* unit) {
    return unit == nullptr || !unit->IsPartyUnit();
}

std::string BattleUtility::DescribeUnit(const BattleUnit& unit) {
    return std::string(unit.IsPartyUnit() ? "party unit" : "foe") + " in slot " +
           std::to_string(unit.GetSlotIndex());
}

// For the MaxHp and MaxMp kinds this returns the current HP and MP, not the maximum. A caller that
// needs the maximum must use GetEffectiveValue itself. A kind outside the handled ones, such as
// 22, is logged and read as 0, which a caller cannot tell from a real 0.
std::int32_t BattleUtility::GetParameter(const CharacterParameter& parameters, std::int32_t kind) {
    if (kind == ToInt(ParameterKind::Level))
        return parameters.GetLevel();
    if (kind == ToInt(ParameterKind::MaxHp))
        return parameters.GetCurrentHp();
    if (kind == ToInt(ParameterKind::MaxMp))
        return parameters.GetCurrentMp();
    if ((kind >= 4 && kind <= 19) || kind == 23 || kind == 24)
        return parameters.GetEffectiveValue(static_cast<ParameterKind>(kind));
    Log::Instance().Write(LogLevel::General,
                          fmt::format("BattleUtility::GetParameter: kind {} cannot be read", kind));
    return 0;
}

// Compares record pointers, so two different records with the same condition id do not block each
// other. A record already in the list may join again only when its flag 4 is set; a null already
// in the list may not.
bool BattleUtility::CanAddEffect(const ConditionList& conditions, const ConditionRecord* record) {
    if (std::find(conditions.begin(), conditions.end(), record) == conditions.end())
        return true;
    return record != nullptr && record->IsFlag4Set();
}

// Returns null while the master data or its condition table is missing. UpdateLowHpCondition then
// leaves the list as it is.
const ConditionRecord* BattleUtility::FindLowHpCondition() {
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<ConditionRecord>() == nullptr)
        return nullptr;
    const auto* conditions = MasterData::Instance()->GetAll<ConditionRecord>();
    if (conditions == nullptr)
        return nullptr;
    return conditions->FindFirst(
        [](const ConditionRecord& row) { return row.GetConditionId() == kLowHpConditionId; });
}

// Brings the low-HP condition in line with the current HP. At 0 HP or less it returns before
// touching the list, so a unit that held the condition when it fell still holds it.
void BattleUtility::UpdateLowHpCondition(CharacterParameter& parameters) {
    const std::int32_t hp = parameters.GetCurrentHp();
    if (hp <= 0)
        return;
    // The divisor is checked before use because the threshold is 1 divided by it. With a divisor
    // of 0 or less the condition is neither added nor removed.
    const std::int32_t divisor = GameConstants::GetInt(kLowHpDivisorKey);
    const ConditionRecord* lowHp = FindLowHpCondition();
    if (divisor <= 0 || lowHp == nullptr)
        return;
    // Single precision, as the damage code draws the same threshold. A maximum of 0 counts as healthy.
    const std::int32_t maxHp = parameters.GetEffectiveValue(ParameterKind::MaxHp);
    // Exactly at the threshold counts as low. With a maximum of 100 and a divisor of 4 the limit
    // is 0.25: 25 HP is low and 26 HP is not.
    const bool low =
        maxHp > 0 && static_cast<float>(hp) / static_cast<float>(maxHp) <= 1.0f / static_cast<float>(divisor);
    ConditionList& conditions = parameters.Conditions();
    // Looks for this very record, so calling again while HP stays low adds no second copy. Once HP
    // is above the threshold, one copy is erased per call.
    const auto held = std::find(conditions.begin(), conditions.end(), lowHp);
    if (low) {
        if (held == conditions.end())
            conditions.push_back(lowHp);
    } else if (held != conditions.end()) {
        conditions.erase(held);
    }
}

namespace {

// Folds a missing unit and a unit without parameters into one null result, so callers need a
// single test.
BattleUnitStatus* ParametersOf(const BattleUnit* unit) {
    return unit == nullptr ? nullptr : unit->GetParameters();
}

// True when the two lists share at least one id; false when either is empty.
bool AnyIn(const std::vector<std::int32_t>& ids, const std::vector<std::int32_t>& group) {
    return std::any_of(ids.begin(), ids.end(), [&group](std::int32_t id) {
        return std::find(group.begin(), group.end(), id) != group.end();
    });
}

}  // namespace

bool BattleUtility::HasConditionMatching(const ConditionList* conditions, std::int32_t conditionId) {
    return conditions != nullptr && HasCondition(*conditions, conditionId);
}

// A missing unit or missing parameters mean that the condition is not held. The ids come from
// GetConditions(), not from Conditions() as in UnitHasConditionId.
bool BattleUtility::UnitHasConditionMatching(const BattleUnit* unit, std::int32_t conditionId) {
    BattleUnitStatus* parameters = ParametersOf(unit);
    return parameters != nullptr && HasCondition(parameters->GetConditions(), conditionId);
}

// Either of the two conditions is enough here; UnitHasConditions12And630 needs both at once.
bool BattleUtility::UnitHasAnyTableCondition(const BattleUnit* unit) {
    return UnitHasConditionMatching(unit, kSideSwapConditionA) ||
           UnitHasConditionMatching(unit, kSideSwapConditionB);
}

bool BattleUtility::UnitHasConditions12And630(const BattleUnit* unit) {
    return UnitHasConditionMatching(unit, kSideSwapConditionA) &&
           UnitHasConditionMatching(unit, kSideSwapConditionB);
}

std::vector<std::int32_t> BattleUtility::GetHolderConditionIds(const CharacterParameter& parameters) {
    std::vector<std::int32_t> ids;
    for (const ConditionRecord* record : parameters.Conditions())
        if (record != nullptr)
            ids.push_back(record->GetConditionId());
    return ids;
}

// True only for an action whose actor is not a party unit and whose first command is not of kind
// 4. An action without a first command passes, and so does one without an actor.
bool BattleUtility::CheckActionCommand(const BattleAction* action) {
    constexpr int kKindColumn = 4;
    constexpr std::int32_t kExcludedKind = 4;
    if (action == nullptr)
        throw eng::NullReferenceException("BattleUtility::CheckActionCommand: the action is null");
    if (!IsNotPartyUnit(action->actor))
        return false;
    const MasterRecord* first = action->GetFirstCommand();
    return first == nullptr || first->GetInt(kKindColumn) != kExcludedKind;
}

// An action without an actor may run whatever else it holds. Otherwise commandSource picks the
// rule: 1 checks the first command, 2 only needs a first item, and any other value is refused.
bool BattleUtility::CanRunAction(const BattleAction& action, const BattleAction* current) {
    if (action.actor == nullptr)
        return true;
    if (action.commandSource == 1) {
        const MasterRecord* first = action.GetFirstCommand();
        if (first == nullptr)
            return true;
        // A sub-action skips the condition check altogether. The actor is known to be set at this
        // point, which the parameter lookup relies on.
        return action.isSubAction ||
               CanExecuteCommand(action.GetActorParameter(), first, action.sourceRecord, current);
    }
    if (action.commandSource == 2)
        return action.GetFirstItem() != nullptr;
    return false;
}

// Fills in the running action from the seam, or null when the seam is unset; with null, no used
// item can lift the command's block.
bool BattleUtility::CanExecuteCommand(CharacterParameter& parameters, const MasterRecord* command,
                                      const MasterRecord* source) {
    const auto& current = BattleSeams::Current().currentAction;
    return CanExecuteCommand(parameters, command, source, current ? current() : nullptr);
}

// A command or its source is blocked when the unit holds a condition record linked to the group
// named in its column. The test works on record ids, not condition ids. Passing null for both
// command and source gives true.
bool BattleUtility::CanExecuteCommand(CharacterParameter& parameters, const MasterRecord* command,
                                      const MasterRecord* source, const BattleAction* current) {
    constexpr int kCommandGroupColumn = 17;
    constexpr int kSourceGroupColumn = 10;
    constexpr std::int32_t kGroupLiftingItem = 19;
    // During a battle the list comes from GetConditions(), outside one from Conditions().
    const ConditionList& conditions =
        BattleActivity::Instance().IsActive() ? parameters.GetConditions() : parameters.Conditions();
    std::vector<std::int32_t> recordIds;
    for (const ConditionRecord* record : conditions)
        if (record != nullptr)
            recordIds.push_back(record->GetId());
    if (command != nullptr) {
        // Item 19 among the items used by the running action lifts the block of the command's
        // group only. The source's group is still tested below and can refuse the command.
        const bool lifted = current != nullptr && current->usedItems != nullptr &&
                            std::any_of(current->usedItems->begin(), current->usedItems->end(),
                                        [](const std::shared_ptr<OwnedItem>& item) {
                                            return item != nullptr && item->GetId() == kGroupLiftingItem;
                                        });
        if (!lifted && AnyIn(recordIds, RecordGroups::GetLinkedIds(command->GetInt(kCommandGroupColumn))))
            return false;
    }
    // A group of 0 on the source skips the lookup, so such a source blocks nothing.
    if (source != nullptr && source->GetInt(kSourceGroupColumn) != 0 &&
        AnyIn(recordIds, RecordGroups::GetLinkedIds(source->GetInt(kSourceGroupColumn))))
        return false;
    return true;
}

// Builds an action for record 1 with its ability as the only command. If the record or its ability
// is not found, the action is still made, with an empty command list, so callers get an object
// either way.
std::shared_ptr<BattleAction> BattleUtility::CreateAttackAction(BattleUnit* unit, BattleUnit* target,
                                                                std::int32_t kind) {
    constexpr std::int32_t kAttackSource = 1;
    const CommandRecord* source = RecordLookup::Find<CommandRecord>(kAttackSource);
    BattleAction::CommandList commands;
    if (source != nullptr)
        if (const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(source->GetAbilityId()))
            commands.push_back(ability);
    // The target type follows the attacker's side and not the target's: a foe aims at one party
    // unit, a party unit at one enemy, even if the target passed in is on the attacker's own side.
    const std::int32_t targetType =
        IsNotPartyUnit(unit) ? BattleAction::kOnePartyUnit : BattleAction::kOneEnemyUnit;
    return std::make_shared<BattleAction>(unit, BattleAction::UnitList{target}, source, &commands, kind,
                                          targetType, 0, 0, 1, false);
}

// Filters first and draws afterwards, so each draw lands on a unit that can act. The null command
// means that no always-usable exemption applies. The result is null when nobody is able.
BattleUnit* BattleUtility::PickRandomMatching(const std::vector<BattleUnit*>& units) {
    std::vector<BattleUnit*> able;
    for (BattleUnit* unit : units)
        if (unit != nullptr && !IsUnableToAct(unit->GetParameters(), nullptr))
            able.push_back(unit);
    if (able.empty())
        return nullptr;
    return able[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(able.size())))];
}

// Draws a position among the first n, weighted by one game constant per position. For n = 3 only
// the first three weights take part. An n outside 1 to 5 throws, because there are no more
// weights.
std::int32_t BattleUtility::PickWeightedIndex(std::int32_t n) {
    constexpr std::int32_t kWeightCount = 5;
    if (n < 1 || n > kWeightCount)
        throw eng::ArgumentOutOfRangeException(fmt::format(
            "BattleUtility::PickWeightedIndex: {} positions, where 1 to {} have a weight", n, kWeightCount));
    std::array<float, kWeightCount> weights{};
    bool anyWeight = false;
    for (std::int32_t i = 0; i < kWeightCount; ++i) {
        weights[static_cast<std::size_t>(i)] = static_cast<float>(GameConstants::GetInt(kSlotWeightKeys[i]));
        anyWeight = anyWeight || weights[static_cast<std::size_t>(i)] != 0.0f;
    }
    // The default weights step in only when all five constants are 0, not for a single 0 among
    // others. The test looks at all five positions even when n is smaller.
    if (!anyWeight)
        std::copy(std::begin(kDefaultSlotWeights), std::end(kDefaultSlotWeights), weights.begin());
    return RandomUtil::PickWeightedFloat(std::span<const float>(weights.data(), static_cast<std::size_t>(n)),
                                         true);
}

// The list must hold one to five units, since PickWeightedIndex throws for any other size. Units
// are not filtered, so one that cannot act may be picked, as may a null entry.
BattleUnit* BattleUtility::PickWeighted(const std::vector<BattleUnit*>& units) {
    return units[static_cast<std::size_t>(PickWeightedIndex(static_cast<std::int32_t>(units.size())))];
}

// --- parameter changes ------------------------------------------------------------------------------

namespace {

CharacterParameter& RequireParameters(CharacterParameter* parameters, const char* caller) {
    if (parameters == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": no parameter object");
    return *parameters;
}

// Kinds whose battle modifier a change adds to (AddToParameter) or sets (SetParameterBonus) directly.
bool IsPlainModifierKind(std::int32_t kind) {
    // Left out are 2, 3, 20, 22, 23 and 24, which AddToParameter treats one by one.
    return kind == 1 || (kind >= 4 && kind <= 19) || kind == 21 || (kind >= 202 && kind <= 204);
}

void AddToCurrentHp(CharacterParameter& parameters, std::int32_t amount) {
    // The setter clamps to 0 and the maximum and brings the low-HP condition in line with the new HP, which
    // drops one copy of it once HP is above the threshold.
    parameters.SetCurrentHp(
        ParameterMath::Saturate(static_cast<std::int64_t>(parameters.GetCurrentHp()) + amount));
    const std::int32_t maxHp = parameters.GetEffectiveValue(ParameterKind::MaxHp);
    if (parameters.GetCurrentHp() > maxHp)
        parameters.SetCurrentHp(maxHp);
}

// The sum is made in 64 bits because two 32-bit values can exceed the 32-bit range, and it is
// narrowed by Saturate before it reaches the setter.
void AddToCurrentMp(CharacterParameter& parameters, std::int32_t amount) {
    parameters.SetCurrentMp(
        ParameterMath::Saturate(static_cast<std::int64_t>(parameters.GetCurrentMp()) + amount));
    const std::int32_t maxMp = parameters.GetEffectiveValue(ParameterKind::MaxMp);
    if (parameters.GetCurrentMp() > maxMp)
        parameters.SetCurrentMp(maxMp);
    // Running out also marks the MP as exhausted, which a later reader cannot learn from the value
    // 0 alone. Gaining MP does not clear the mark here.
    if (parameters.GetCurrentMp() <= 0) {
        parameters.SetMpExhausted(true);
        parameters.SetCurrentMp(0);
    }
}

// Adds the same amount to the current value of each charge kind, capped by that kind's own
// maximum. With 2 charges, an amount of 3 and a limit of 4, the result is min(5, 4) = 4.
void AddToEveryCharge(PartyMemberStatus& status, std::int32_t amount) {
    for (const ChargeKind kind : kChargeKinds) {
        const std::int32_t limit = status.GetChargeMaximum(kind);
        const auto found = status.CurrentCharges().find(kind);
        // The entry must exist already; it is not created. When one is missing, the kinds handled
        // earlier in the loop have already been changed as the exception leaves.
        if (found == status.CurrentCharges().end())
            throw eng::KeyNotFoundException(
                fmt::format("BattleUtility::AddToParameter: the current charges lack charge kind {}",
                            static_cast<int>(kind)));
        found->second =
            std::min(ParameterMath::Saturate(static_cast<std::int64_t>(found->second) + amount), limit);
    }
}

// Column 1 of the table 62 record holds the parameter kind, which lets the ByRecord methods share
// the kind-based ones.
std::int32_t KindOfRecord(std::int32_t recordId) {
    return MasterData::GetRequired<Table62Record>(recordId).GetInt(1);
}

}  // namespace

// Routes a change by kind. Kind 0 returns before the parameters are looked at, so null is accepted
// there, and an unknown kind is logged without an exception. For the handled kinds null parameters
// throw.
void BattleUtility::AddToParameter(CharacterParameter* parameters, std::int32_t kind, std::int32_t amount) {
    constexpr const char* kCaller = "BattleUtility::AddToParameter";
    if (kind == 0)
        return;
    if (IsPlainModifierKind(kind)) {
        CharacterParameter& target = RequireParameters(parameters, kCaller);
        const auto parameter = static_cast<ParameterKind>(kind);
        // Adds to the modifier already there: a modifier of 5 and an amount of -8 leave -3. The
        // base value stays as it is.
        target.SetBattleModifier(
            parameter,
            ParameterMath::Saturate(static_cast<std::int64_t>(target.GetBattleModifier(parameter)) + amount));
    } else if (kind == 2) {
        AddToCurrentHp(RequireParameters(parameters, kCaller), amount);
    } else if (kind == 3) {
        AddToCurrentMp(RequireParameters(parameters, kCaller), amount);
    } else if (kind == 20) {
        // Only a party member's status has charges; for any other status kind 20 changes nothing
        // and logs nothing.
        if (auto* member = dynamic_cast<PartyMemberStatus*>(&RequireParameters(parameters, kCaller)))
            AddToEveryCharge(*member, amount);
    } else if (kind == 22) {
        CharacterParameter& target = RequireParameters(parameters, kCaller);
        // Reads the modifier of kind 22 but writes through SetCappedBonus rather than
        // SetBattleModifier, as SetParameterBonus does for this kind too.
        target.SetCappedBonus(ParameterMath::Saturate(
            static_cast<std::int64_t>(target.GetBattleModifier(ParameterKind::Kind22)) + amount));
    } else if (kind == 23 || kind == 24) {
        // These two kinds are replaced, not added to: with a modifier of 10, an amount of 3 leaves
        // 3 and not 13.
        RequireParameters(parameters, kCaller).SetBattleModifier(static_cast<ParameterKind>(kind), amount);
    } else {
        eng::Debug::LogError(fmt::format("BattleUtility::AddToParameter: kind {} cannot be changed", kind));
    }
}

void BattleUtility::AddToParameterByRecord(CharacterParameter* parameters, std::int32_t recordId,
                                           std::int32_t amount) {
    AddToParameter(parameters, KindOfRecord(recordId), amount);
}

// Overwrites where AddToParameter adds. Kinds 2 and 3 set the battle modifier here, while
// AddToParameter moves current HP and MP for them. Any kind not handled, 0 included, is ignored
// without a log entry, even with null parameters.
void BattleUtility::SetParameterBonus(CharacterParameter* parameters, std::int32_t kind, std::int32_t value) {
    constexpr const char* kCaller = "BattleUtility::SetParameterBonus";
    if (IsPlainModifierKind(kind) || kind == 2 || kind == 3 || kind == 23 || kind == 24) {
        RequireParameters(parameters, kCaller).SetBattleModifier(static_cast<ParameterKind>(kind), value);
    } else if (kind == 20) {
        // Writes the extra maximum of each charge kind, not the current charges that
        // AddToParameter changes.
        if (auto* member = dynamic_cast<PartyMemberStatus*>(&RequireParameters(parameters, kCaller)))
            for (const ChargeKind charge : kChargeKinds)
                member->ExtraChargeMaximum()[charge] = value;
    } else if (kind == 22) {
        RequireParameters(parameters, kCaller).SetCappedBonus(value);
    }
}

std::int32_t BattleUtility::GetParameterByRecord(const CharacterParameter& parameters,
                                                 std::int32_t recordId) {
    return GetParameter(parameters, KindOfRecord(recordId));
}

// --- condition lists ----------------------------------------------------------------------------------

const ConditionRecord* BattleUtility::FindConditionByKey(std::int32_t key) {
    // Missing master data, a missing table and an unknown key all give null, which the adding
    // methods below take as nothing to add.
    if (!MasterData::HasInstance())
        return nullptr;
    const auto* conditions = MasterData::Instance()->GetAll<ConditionRecord>();
    if (conditions == nullptr)
        return nullptr;
    return conditions->FindFirst([key](const ConditionRecord& row) { return row.GetConditionId() == key; });
}

// Null parameters throw even for an unknown key, since they are checked before the lookup.
void BattleUtility::AddConditionByKey(CharacterParameter* parameters, std::int32_t key, bool checkCurrent) {
    CharacterParameter& target = RequireParameters(parameters, "BattleUtility::AddConditionByKey");
    const ConditionRecord* record = FindConditionByKey(key);
    if (record == nullptr)
        return;
    ConditionList& own = target.Conditions();
    // With checkCurrent the rule is asked of GetConditions(), yet the record is appended to the
    // status's own list from Conditions(). Without it, the record is added only if that own list
    // does not hold it yet, so stacking is not possible on this path.
    if (checkCurrent) {
        if (CanAddCondition(target.GetConditions(), record))
            own.push_back(record);
    } else if (std::find(own.begin(), own.end(), record) == own.end()) {
        own.push_back(record);
    }
}

// The key is looked up before the list is checked, so an unknown key returns quietly even for a
// null list.
void BattleUtility::AddConditionToList(ConditionList* conditions, std::int32_t key) {
    const ConditionRecord* record = FindConditionByKey(key);
    if (record == nullptr)
        return;
    if (conditions == nullptr)
        throw eng::NullReferenceException("BattleUtility::AddConditionToList: no condition list");
    if (std::find(conditions->begin(), conditions->end(), record) == conditions->end())
        conditions->push_back(record);
}

namespace {

// Never returns null: a missing unit or missing parameters throw in the caller's name. Because
// this runs before the list methods, AddUnitCondition throws for a null unit even when the key is
// unknown.
CharacterParameter::ConditionList* OwnListOf(const BattleUnit* unit, const char* caller) {
    if (unit == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": no unit");
    if (unit->GetParameters() == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": the unit has no parameters");
    return &unit->GetParameters()->Conditions();
}

}  // namespace

void BattleUtility::AddUnitCondition(const BattleUnit* unit, std::int32_t key) {
    AddConditionToList(OwnListOf(unit, "BattleUtility::AddUnitCondition"), key);
}

// Removes every copy of the condition, matched by condition id.
void BattleUtility::RemoveConditionFromList(ConditionList* conditions, std::int32_t key) {
    if (conditions == nullptr)
        throw eng::NullReferenceException("BattleUtility::RemoveConditionFromList: no condition list");
    // Walks from the back so that an erase shifts only entries already visited. With ids 5, 7, 5
    // and key 5, index 2 goes first, then index 0, and 7 remains. A null entry throws after
    // matches behind it have already been erased.
    for (std::size_t i = conditions->size(); i-- > 0;)
        if (RequireRecord((*conditions)[i], "BattleUtility::RemoveConditionFromList").GetConditionId() == key)
            conditions->erase(conditions->begin() + static_cast<std::ptrdiff_t>(i));
}

// Only edits the list; the unit's OnConditionRemoved is not called from here.
void BattleUtility::RemoveUnitCondition(const BattleUnit* unit, std::int32_t key) {
    RemoveConditionFromList(OwnListOf(unit, "BattleUtility::RemoveUnitCondition"), key);
}

// Does the work of NotifyConditionRemoved, but only for the condition ids listed as ending
// behaviours; for any other id it returns without searching.
void BattleUtility::MarkBehavioursOfCondition(const CharacterParameter& parameters,
                                              const ConditionRecord& record) {
    if (std::find(kBehaviourEndingConditionIds.begin(), kBehaviourEndingConditionIds.end(),
                  record.GetConditionId()) == kBehaviourEndingConditionIds.end())
        return;
    BattleActivity& battle = BattleActivity::Instance();
    // The type of the status decides which side is searched, so only one of the two lists is
    // walked.
    const bool party = dynamic_cast<const PartyMemberStatus*>(&parameters) != nullptr;
    for (BattleUnit* unit : party ? battle.PartyUnits() : battle.EnemyUnits())
        if (unit != nullptr && unit->GetParameters() == &parameters) {
            unit->OnConditionRemoved(record);
            return;
        }
}

// The whole list is checked for null entries first, so one throws even if a look would have been
// found before it.
std::int32_t BattleUtility::GetLookId(const ConditionList& conditions, std::int32_t fallback) {
    for (const ConditionRecord* record : conditions)
        RequireRecord(record, "BattleUtility::GetLookId");
    // The order of kLookPriorityIds decides, not the order in which the conditions were gained.
    // The last-resort id is tried after all of these, and the fallback is returned only when that
    // is not held either.
    for (const std::int32_t id : kLookPriorityIds)
        if (HasCondition(conditions, id))
            return id;
    return HasCondition(conditions, kLookLastResortId) ? kLookLastResortId : fallback;
}

// Changes the table in place and returns the same reference. A table of 1 to 5 merged with the
// pairs (1, 3), (1, 8) and (2, -4) ends as 1 to 8 and 2 to -4: a new key takes its value as it is,
// negative or not, and a known key only ever rises.
std::map<std::int32_t, std::int32_t>& BattleUtility::MergeMaxValues(
    std::map<std::int32_t, std::int32_t>& table,
    const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs) {
    for (const auto& [key, value] : pairs) {
        auto [it, added] = table.try_emplace(key, value);
        if (!added && value > it->second)
            it->second = value;
    }
    return table;
}

}  // namespace game
