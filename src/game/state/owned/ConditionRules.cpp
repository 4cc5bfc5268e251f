/*
 * Builds shared tables of condition and link records and answers questions about what a holder's
 * conditions mean. FillConditionLists has to run first, because it also notes the link groups that
 * the three target fills walk; a target fill run before it yields an empty table. The tests on
 * holders work from the lists the holders carry and from master data, not from these stored
 * tables. The tables keep bare pointers to master records, so they are good only while those
 * records stay in place.
 */
#include "game/state/owned/ConditionRules.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/StaticReset.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// Mark 1 or 3 hides a target, 0 is no mark. Another value, such as 2, does not hide its bearer but
// still counts as a mark in the decoy rule of IsTargetable.
constexpr int kTargetingMarkColumn = 18;
// 1 disables and 0 counts as not disabling. Another value is neither: IsDisabled passes over it
// and so does HasNoneOrAnyNonDisabling.
constexpr int kDisablingColumn = 19;
constexpr int kLinkKindColumn = 3;
constexpr int kLinkTargetColumn = 4;
// A command whose int 22 is not 0 ignores a decoy.
constexpr int kIgnoresDecoyColumn = 22;
// GetIdConstant answers 0 for an id outside this list without looking anything up, so binding a
// further id takes an entry here as well as the constant itself.
constexpr std::array<std::int32_t, 6> kConstantIds{401, 402, 403, 601, 437, 668};

// The lists do not own their records. The maps sort by group number, which is why the order of the
// link table needs a list of its own.
struct Tables {
    ConditionRules::ConditionList allConditions;
    ConditionRules::LinkTable linksByGroup;
    ConditionRules::TargetTable cancelTargetsByGroup;
    ConditionRules::TargetTable removalTargetsByGroup;
    ConditionRules::TargetTable blockTargetsByGroup;
    // Link groups in order of their first appearance in the link table.
    std::vector<std::int32_t> groupOrder;
};

// Built on first use. The reset assigns empty tables to the same object, so a reference obtained
// from a getter stays valid but then sees empty contents.
Tables& State() {
    static Tables tables;
    ENG_REGISTER_STATIC_RESET([] { tables = Tables{}; });
    return tables;
}

// Null before the master data exists; the callers here treat that as a table without records.
template <class C>
const RecordDictionary<C>* Table() {
    if (!MasterData::HasInstance())
        return nullptr;
    return MasterData::Instance()->GetAll<C>();
}

bool Disables(const ConditionRecord* record) {
    return record != nullptr && record->GetInt(kDisablingColumn) == 1;
}

// Gives every known group an entry, even an empty one, so the size returned counts groups, not
// targets. With groups 7 and 9 and a link of this kind in group 7 alone, the answer is 2. Each
// group scans the whole link table again.
std::size_t FillTargets(ConditionRules::TargetTable& table, std::int32_t kind) {
    table.clear();
    for (std::int32_t group : State().groupOrder)
        table[group] = ConditionRules::GetLinkTargets(group, kind);
    return table.size();
}

// A foe's parameters: a unit status that is not a party member's.
bool ConditionRulesIsEnemyStatus(const CharacterParameter* holder) {
    // A null holder fails the first cast, so it counts neither as a foe nor, below, as a party
    // member.
    return dynamic_cast<const BattleUnitStatus*>(holder) != nullptr &&
           dynamic_cast<const PartyMemberStatus*>(holder) == nullptr;
}

bool IsPartyStatus(const CharacterParameter* holder) {
    return dynamic_cast<const PartyMemberStatus*>(holder) != nullptr;
}

}  // namespace

// Clears before filling, so it can run again without doubling entries. The target tables are not
// touched and need their own fills afterwards.
std::size_t ConditionRules::FillConditionLists() {
    Tables& tables = State();
    tables.allConditions.clear();
    if (const RecordDictionary<ConditionRecord>* conditions = Table<ConditionRecord>())
        for (const ConditionRecord& record : *conditions)
            tables.allConditions.push_back(&record);
    tables.linksByGroup.clear();
    tables.groupOrder.clear();
    if (const RecordDictionary<ConditionLinkRecord>* links = Table<ConditionLinkRecord>())
        for (const ConditionLinkRecord& link : *links) {
            const std::int32_t group = link.GetInt(1);
            // This test has to come before the indexing below, which creates the group's entry;
            // after it the group would look known and be left out of the order.
            if (!tables.linksByGroup.contains(group))
                tables.groupOrder.push_back(group);
            tables.linksByGroup[group].push_back(&link);
        }
    return tables.allConditions.size();
}

std::size_t ConditionRules::FillRemovalTargets() {
    return FillTargets(State().removalTargetsByGroup, kRemovesTarget);
}

std::size_t ConditionRules::FillCancelTargets() {
    return FillTargets(State().cancelTargetsByGroup, kCancelsTarget);
}

std::size_t ConditionRules::FillBlockTargets() {
    return FillTargets(State().blockTargetsByGroup, kBlocksTarget);
}

const ConditionRules::ConditionList& ConditionRules::GetAllConditions() {
    return State().allConditions;
}

ConditionRules::LinkTable& ConditionRules::GetLinksByGroup() {
    return State().linksByGroup;
}

ConditionRules::TargetTable& ConditionRules::GetRemovalTargetsByGroup() {
    return State().removalTargetsByGroup;
}

ConditionRules::TargetTable& ConditionRules::GetCancelTargetsByGroup() {
    return State().cancelTargetsByGroup;
}

ConditionRules::TargetTable& ConditionRules::GetBlockTargetsByGroup() {
    return State().blockTargetsByGroup;
}

ConditionRules::IdList ConditionRules::GetIdSetA() {
    return RuleDataTables::GetIdSet(kIdSetA);
}

ConditionRules::IdList ConditionRules::GetIdSetB() {
    return RuleDataTables::GetIdSet(kIdSetB);
}

ConditionRules::IdList ConditionRules::GetExcludedFromDisable() {
    return RuleDataTables::GetIdSet(kExcludedFromDisableSet);
}

// The exception outweighs every other condition. A holder with 602, one excluded condition and a
// third whose int 19 is 1 is not disabled; with 602 but no excluded condition, the third decides.
bool ConditionRules::IsDisabled(const CharacterParameter& holder) {
    const ConditionList& conditions = holder.Conditions();
    if (BattleUtility::HasCondition(conditions, kDisableExceptionConditionId) &&
        BattleUtility::HasAnyConditionOf(conditions, GetExcludedFromDisable()))
        return false;
    return std::any_of(conditions.begin(), conditions.end(), Disables);
}

bool ConditionRules::IsOutOfAction(const CharacterParameter& holder) {
    return IsDisabled(holder) || HasConditionId3(holder);
}

// The check for an empty list is needed because all_of is true for one. A null holder counts as
// not disabled and makes the answer false.
bool ConditionRules::AreAllDisabled(const HolderList& holders) {
    if (holders.empty())
        return false;
    return std::all_of(holders.begin(), holders.end(), [](const CharacterParameter* holder) {
        return holder != nullptr && IsDisabled(*holder);
    });
}

// Has no check for an empty list, so all_of answers true there, unlike AreAllDisabled. A null
// holder still makes it false.
bool ConditionRules::AreAllOutOfAction(const HolderList& holders) {
    return std::all_of(holders.begin(), holders.end(), [](const CharacterParameter* holder) {
        return holder != nullptr && IsOutOfAction(*holder);
    });
}

bool ConditionRules::HasConditionId3(const CharacterParameter& holder) {
    return HasConditionId(holder, kOutOfActionConditionId);
}

bool ConditionRules::HasCondition625Or673(const CharacterParameter& holder) {
    return HasConditionId(holder, 625) || HasConditionId(holder, 673);
}

bool ConditionRules::HasConditionId(const CharacterParameter& holder, std::int32_t conditionId) {
    return BattleUtility::HasCondition(holder.Conditions(), conditionId);
}

bool ConditionRules::HasConditionIdOrFalse(const CharacterParameter* holder, std::int32_t conditionId) {
    return holder != nullptr && HasConditionId(*holder, conditionId);
}

// Looks each record up again by its record id, so an entry whose id is not in the master table
// does not count.
bool ConditionRules::CurrentHasConditionId3(CharacterParameter& holder) {
    const ConditionList& current = holder.GetConditions();
    return std::any_of(current.begin(), current.end(), [](const ConditionRecord* record) {
        return record != nullptr && IsConditionId3(record->GetId());
    });
}

// Takes the key of a record, not a condition id. The two are separate numbers: the record is found
// by the first and its condition id is then compared with 3.
bool ConditionRules::IsConditionId3(std::int32_t recordId) {
    const RecordDictionary<ConditionRecord>* conditions = Table<ConditionRecord>();
    const ConditionRecord* record = conditions == nullptr ? nullptr : conditions->Find(recordId);
    return record != nullptr && record->GetConditionId() == kOutOfActionConditionId;
}

// Not the opposite of IsDisabled. A holder with one condition of int 19 = 1 and another of 0
// passes both tests, unless the 602 exception applies.
bool ConditionRules::HasNoneOrAnyNonDisabling(const CharacterParameter& holder) {
    const ConditionList& conditions = holder.Conditions();
    return conditions.empty() ||
           std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
               return record != nullptr && record->GetInt(kDisablingColumn) == 0;
           });
}

// In order, the first that decides:
// 1. A foe's command that the run's command entries list may take a foe.
// 2. An inactive target may not be taken; 3. a target without conditions may.
// 4. A target holding the decoy condition 413, against a command that does not ignore decoys (int 22 is
//    0): when every unit of the actor's opposing side carries a condition, the answer is whether one of
//    them carries only conditions without a targeting mark.
// 5. A condition with targeting mark (int 18) 1 or 3 hides the target; 6. otherwise it may be taken.
bool ConditionRules::IsTargetable(const CharacterParameter* actor, const CharacterParameter& target,
                                  const MasterRecord* command) {
    // Each flag needs actor and target on the same side. For a mixed pair, or without an actor,
    // both are false and the decoy rule is skipped.
    const bool foes = ConditionRulesIsEnemyStatus(actor) && ConditionRulesIsEnemyStatus(&target);
    const bool party = IsPartyStatus(actor) && IsPartyStatus(&target);
    if (foes && command != nullptr) {
        const RunContext* context = SharedContext::GetCurrent();
        if (context != nullptr && context->commandEntryIds.has_value()) {
            // A listed command returns before the inactive test, so it may take even an inactive
            // target.
            const auto& ids = *context->commandEntryIds;
            if (std::find(ids.begin(), ids.end(), command->GetId()) != ids.end())
                return true;
        }
    }
    if (target.IsInactive())
        return false;
    const ConditionList& conditions = target.Conditions();
    if (conditions.empty())
        return true;
    if (BattleUtility::HasCondition(conditions, kDecoyConditionId) && command != nullptr &&
        command->GetInt(kIgnoresDecoyColumn) == 0 && actor != nullptr && (foes || party)) {
        BattleActivity& battle = BattleActivity::Instance();
        // The side opposite to the actor and target: party units when both are foes, enemy units
        // when both are party members.
        const std::vector<BattleUnit*>& others = foes ? battle.PartyUnits() : battle.EnemyUnits();
        const auto conditionsOf = [](const BattleUnit* unit) -> const ConditionList* {
            const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
            return parameters == nullptr ? nullptr : &parameters->Conditions();
        };
        // A missing unit, or one without parameters, counts as carrying nothing and makes this
        // false. The lambda below can therefore use the list without a null check.
        const bool allCarry = std::all_of(others.begin(), others.end(), [&](const BattleUnit* unit) {
            const ConditionList* list = conditionsOf(unit);
            return list != nullptr && !list->empty();
        });
        // The check for an empty side matters: all_of would be true and any_of false, refusing the
        // target outright. For two opposing units with marks {0, 0} and {1}, the first makes the
        // answer true; with {2} and {1} it is false. If one unit has no condition, the mark test
        // at the end decides.
        if (!others.empty() && allCarry)
            return std::any_of(others.begin(), others.end(), [&](const BattleUnit* unit) {
                const ConditionList* list = conditionsOf(unit);
                return std::all_of(list->begin(), list->end(), [](const ConditionRecord* record) {
                    return record == nullptr || record->GetInt(kTargetingMarkColumn) == 0;
                });
            });
    }
    return std::none_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
        if (record == nullptr)
            return false;
        const std::int32_t mark = record->GetInt(kTargetingMarkColumn);
        return mark == 1 || mark == 3;
    });
}

// Scans the master link table on each call instead of the stored groups, so it does not depend on
// the fill. Two links to the same target give two entries.
ConditionRules::ConditionList ConditionRules::GetLinkTargets(std::int32_t group, std::int32_t kind) {
    ConditionList targets;
    const RecordDictionary<ConditionLinkRecord>* links = Table<ConditionLinkRecord>();
    const RecordDictionary<ConditionRecord>* conditions = Table<ConditionRecord>();
    if (links == nullptr)
        return targets;
    for (const ConditionLinkRecord& link : *links)
        if (link.GetInt(1) == group && link.GetInt(kLinkKindColumn) == kind)
            targets.push_back(conditions == nullptr ? nullptr
                                                    : conditions->Find(link.GetInt(kLinkTargetColumn)));
    return targets;
}

// Works on a copy, so the stored table is unchanged. A record listed twice is taken out the first
// time and not found the second.
ConditionRules::ConditionList ConditionRules::GetAllConditionsExcept(const ConditionList& records) {
    ConditionList result = GetAllConditions();
    for (const ConditionRecord* record : records) {
        const auto it = std::find(result.begin(), result.end(), record);
        if (it != result.end())
            result.erase(it);
    }
    return result;
}

// Id 401 reads the key ConditionConstant401, while 404 is not bound and gives 0 at once. A caller
// cannot tell an unbound id from a constant whose value is 0.
std::int32_t ConditionRules::GetIdConstant(std::int32_t id) {
    if (std::find(kConstantIds.begin(), kConstantIds.end(), id) == kConstantIds.end())
        return 0;
    return GameConstants::GetInt(std::string(kIdConstantPrefix) + std::to_string(id));
}

}  // namespace game
