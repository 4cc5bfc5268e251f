/*
 * Keeps two lists of each battle unit in step: the condition entries in its parameter object and
 * the running behaviour objects made from them. AddCondition and DropCondition change the entries,
 * and SyncBehaviours counts both lists by record id, ends the surplus behaviours and creates the
 * missing ones. At the battle start StartBattleAsync takes the unit list and StepBattleStart is
 * then called until it returns true, preparing one unit a call. After that TickAll brings the rule
 * condition, the behaviours and the knock-out of each unit up to date, and the broadcast methods
 * pass events to the behaviours. The tables hold pointers into the master data, which must outlive
 * them.
 */
#include "game/battle/core/BattleConditionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/IdBehaviourFactory.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/ConditionRuleHook.h"
#include "game/data/hooks/KnockOutItemRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// Trigger codes of the conditions a party keeps after the battle.
constexpr std::int32_t kKeptAfterBattleA = 3;
constexpr std::int32_t kKeptAfterBattleB = 19;
// While a unit is held by a blocking condition, ApplyCondition does nothing unless the unit's
// effect list also has this condition.
constexpr std::int32_t kLiftsOutOfAction = 506;
constexpr std::int32_t kSavedDropCondition = 410;
constexpr std::int32_t kBattleFlagDropsSaved = 8;
constexpr std::int32_t kBattleFlagNoEnemyKnockout = 1;
// No behaviour is made for this condition while the action queue is busy; its entry stays, so a
// later SyncBehaviours tries again.
constexpr std::int32_t kWaitsForIdleQueue = 604;
// Used both as a condition id and as a trait id: a unit with the trait gets the condition of the
// same number.
constexpr std::int32_t kAbsent = 34;
constexpr std::int32_t kNoKnockoutTrait = 679;
// A record id, unlike the condition ids around it; HandleKnockout compares it with GetId, not with
// GetConditionId.
constexpr std::int32_t kRecordDroppedInstead = 82;
constexpr std::int32_t kDropsRecordInstead = 671;
// Holds off the knock-out, but not while the unit also has kHoldLiftCancel.
constexpr std::int32_t kHoldLift = 602;
constexpr std::int32_t kHoldLiftCancel = 420;
constexpr int kUnitRuleGroupColumn = 38;
// This rule and the next are counted in the rule group that the unit's own record names, not among
// its conditions.
constexpr std::int32_t kRuleOneHpInstead = 18;
constexpr std::int32_t kRuleNoKnockout = 17;
constexpr int kMonsterInnateGroupColumn = 8;
constexpr int kCharacterInnateGroupColumn = 6;

// Compares addresses, not ids, so both sides must point at the same master record objects.
bool Holds(const BattleUtility::ConditionList& list, const ConditionRecord* record) {
    return std::find(list.begin(), list.end(), record) != list.end();
}

// Turns a missing parameter object into a logic_error that names the calling step, so callers can
// use the reference without a check of their own.
BattleUnitStatus& RequireParameters(BattleUnit& unit, const char* where) {
    BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr)
        throw std::logic_error(
            fmt::format("BattleConditionManager::{}: the unit has no parameter object", where));
    return *parameters;
}

// The unit holds a condition whose record, looked up again by its id, is of condition 3.
bool HasBlockingCondition(BattleUnitStatus& parameters) {
    return ConditionRules::CurrentHasConditionId3(parameters);
}

std::int32_t UnitRuleGroup(const BattleUnit& unit) {
    return MasterRecord::IntOrZero(unit.GetUnitRecord(), kUnitRuleGroupColumn);
}

// Calls f for the behaviours each unit has when the walk reaches it. The copied list also keeps
// the behaviours alive, so one that is ended during the walk can still be called, and one added
// meanwhile waits for the next walk.
template <class F>
void ForEveryBehaviour(const std::vector<BattleUnit*>& units, F&& f) {
    for (BattleUnit* unit : units) {
        if (unit == nullptr)
            continue;
        // A copy: a behaviour may change its unit's list.
        const BattleUnit::BehaviourList behaviours = unit->GetConditionBehaviours();
        for (const auto& behaviour : behaviours)
            if (behaviour != nullptr)
                f(*behaviour);
    }
}

}  // namespace

// The table is read on first use: a battle context made before the master data has loaded reads it then.
BattleConditionManager::BattleConditionManager() {
    BuildEffectTable();
}

// Groups the effect records by column 1 and then by column 3, keeping table order within a group.
// Two records with 12 in column 1 and 3 in column 3 both end up in effectTable_[12][3].
void BattleConditionManager::BuildEffectTable() {
    constexpr int kConditionColumn = 1;
    constexpr int kVariantColumn = 3;
    effectTable_.clear();
    if (const auto* records = RecordLookup::All<ConditionEffectRecord>())
        for (const ConditionEffectRecord& record : *records)
            effectTable_[record.GetInt(kConditionColumn)][record.GetInt(kVariantColumn)].push_back(&record);
}

void BattleConditionManager::BindEffectTable(BattleUnit& unit) const {
    ConditionEffectSeams::BindTable(unit, effectTable_);
}

const BattleConditionManager::ConditionTable& BattleConditionManager::GetConditionTable() {
    // The table is filled once. While the master data does not exist yet the empty table is
    // returned, and the next call tries again.
    if (!conditionTable_.empty() || !MasterData::HasInstance())
        return conditionTable_;
    if (const RecordDictionary<ConditionRecord>* records = MasterData::Instance()->GetAll<ConditionRecord>())
        for (const ConditionRecord& record : *records)
            conditionTable_.emplace(record.GetId(), &record);
    return conditionTable_;
}

// A condition id is not a record id: several records can share one condition id, and this gives
// the first in the table's order. The methods that take a condition id work on that record alone.
// Null means no record has the id.
const ConditionRecord* BattleConditionManager::FirstRecordOf(std::int32_t conditionId) {
    for (const auto& [id, record] : GetConditionTable())
        if (record->GetConditionId() == conditionId)
            return record;
    return nullptr;
}

// For record ids that must exist: an unknown one throws instead of giving null.
const ConditionRecord& BattleConditionManager::RequireRecord(std::int32_t recordId) {
    const ConditionTable& table = GetConditionTable();
    const auto found = table.find(recordId);
    if (found == table.end())
        throw UnknownConditionError(fmt::format("The condition table has no record {}", recordId));
    return *found->second;
}

// The key is the record id, so two records of one condition are counted apart. Null entries are
// not counted.
BattleConditionManager::CountMap BattleConditionManager::CountConditions(const ConditionList& list) {
    CountMap counts;
    for (const ConditionRecord* record : list)
        if (record != nullptr)
            ++counts[record->GetId()];
    return counts;
}

// Looks at the running behaviours, not the entries: a condition that is entered but has no
// behaviour yet does not count.
bool BattleConditionManager::HasBehaviour(const BattleUnit& unit, std::int32_t conditionId) {
    const auto& behaviours = unit.GetConditionBehaviours();
    return std::any_of(behaviours.begin(), behaviours.end(), [conditionId](const auto& behaviour) {
        return behaviour != nullptr && behaviour->GetConditionId() == conditionId;
    });
}

BattleConditionManager::CountMap BattleConditionManager::CountBehaviours(const BehaviourList& behaviours) {
    CountMap counts;
    for (const auto& behaviour : behaviours)
        if (behaviour != nullptr)
            ++counts[behaviour->GetRecordId()];
    return counts;
}

// The group number comes from the character record for a party unit and from the unit record for
// any other. Group 0 means no innate conditions and gives an empty list.
BattleConditionManager::ConditionList BattleConditionManager::GetInnateConditions(const BattleUnit& unit) {
    std::int32_t group = 0;
    if (unit.IsPartyUnit()) {
        const OwnedCharacter* character = unit.GetCharacter();
        const CharacterRecord* record =
            character == nullptr ? nullptr : RecordLookup::Find<CharacterRecord>(character->GetProgressId());
        group = MasterRecord::IntOrZero(record, kCharacterInnateGroupColumn);
    } else {
        group = MasterRecord::IntOrZero(unit.GetUnitRecord(), kMonsterInnateGroupColumn);
    }
    return group == 0 ? ConditionList{} : GameRules::BuildLookup(group);
}

// --- adding and removing -----------------------------------------------------------------------------------

void BattleConditionManager::AddCondition(BattleUnit& unit, std::int32_t conditionId) {
    const ConditionRecord* record = FirstRecordOf(conditionId);
    if (record == nullptr)
        throw UnknownConditionError(fmt::format("No condition record has the condition id {}", conditionId));
    auto& conditions = RequireParameters(unit, "AddCondition").Conditions();
    // A record that is already held is not entered again, so this method does not stack a
    // condition.
    if (Holds(conditions, record))
        return;
    // The entry must be in the list before ApplyCondition, which counts it when it looks for a
    // second entry of the record.
    conditions.push_back(record);
    ApplyCondition(unit, record->GetId());
    // Creates the new behaviour at once, so the caller need not wait for the next tick.
    SyncBehaviours(unit);
}

// An unknown condition id throws, but a unit that does not hold the condition, or has no parameter
// object, is left alone without an error.
void BattleConditionManager::RemoveCondition(BattleUnit& unit, std::int32_t conditionId) {
    const ConditionRecord* record = FirstRecordOf(conditionId);
    if (record == nullptr)
        throw UnknownConditionError(fmt::format("No condition record has the condition id {}", conditionId));
    const BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters != nullptr && Holds(parameters->Conditions(), record))
        DropCondition(unit, record->GetId());
}

// The lenient form of RemoveCondition: an id without a record is ignored instead of throwing.
void BattleConditionManager::RemoveConditionIfHeld(BattleUnit& unit, std::int32_t conditionId) {
    if (FirstRecordOf(conditionId) != nullptr)
        RemoveCondition(unit, conditionId);
}

// Applies the side effects of an entry that is already in the list: it clears out what the entry
// displaces, then lets ConditionRules resolve it. It makes no behaviour; SyncBehaviours does that.
void BattleConditionManager::ApplyCondition(BattleUnit& unit, std::int32_t recordId) {
    BattleUnitStatus& parameters = RequireParameters(unit, "ApplyCondition");
    if (HasBlockingCondition(parameters) &&
        !BattleUtility::HasCondition(parameters.GetEffectList(), kLiftsOutOfAction))
        return;
    const ConditionRecord& record = RequireRecord(recordId);
    // Under this battle flag, applying any condition to a party unit first takes away the granted
    // condition 410.
    if (BattleManager::Instance().HasBattleFlag(kBattleFlagDropsSaved) && unit.IsPartyUnit())
        if (const ConditionRecord* saved = FirstRecordOf(kSavedDropCondition))
            ConditionRules::RemoveGrantedCondition(&parameters, saved);
    auto& conditions = parameters.Conditions();
    if (std::count(conditions.begin(), conditions.end(), &record) >= 2) {
        // A second entry of a record displaces the records its group lists, one entry each.
        const auto& groups = ConditionRules::GetRemovalTargetsByGroup();
        // For example, with entries A, B, A where the group of A lists B, the second A removes B
        // and leaves A, A. If B were there twice, one B would stay.
        if (const auto found = groups.find(record.GetConditionGroup()); found != groups.end())
            for (const ConditionRecord* displaced : found->second)
                if (const auto entry = std::find(conditions.begin(), conditions.end(), displaced);
                    entry != conditions.end())
                    conditions.erase(entry);
    }
    ConditionRules::ResolveAddedCondition(parameters, recordId);
}

// Compares the two lists by count, not just by presence. With record 5 twice in the effect list
// and one behaviour for it, 1 is below 2, so ApplyCondition runs for record 5; if both entries are
// still there afterwards, one more behaviour is created.
void BattleConditionManager::SyncBehaviours(BattleUnit& unit) {
    BattleUnitStatus& parameters = RequireParameters(unit, "SyncBehaviours");
    CountMap conditions = CountConditions(parameters.GetEffectList());
    CountMap behaviours = CountBehaviours(unit.GetConditionBehaviours());
    std::size_t counted = parameters.GetEffectList().size();
    // The loop walks this copy because conditions is assigned anew inside it, which would
    // invalidate the iterators of a walk over conditions itself.
    const CountMap firstCount = conditions;
    for (const auto& [recordId, unused] : firstCount) {
        // Looked up in the latest counts, because an earlier pass may have displaced this record.
        // It then counts as 0 wanted and is skipped.
        const auto held = conditions.find(recordId);
        const std::int32_t wanted = held == conditions.end() ? 0 : held->second;
        const auto made = behaviours.find(recordId);
        if ((made == behaviours.end() ? 0 : made->second) < wanted) {
            ApplyCondition(unit, recordId);
            // ApplyCondition can change the list, so the counts are taken again before the next
            // record is judged.
            conditions = CountConditions(parameters.GetEffectList());
            behaviours = CountBehaviours(unit.GetConditionBehaviours());
            counted = parameters.GetEffectList().size();
        }
    }
    if (parameters.GetEffectList().size() < counted)
        conditions = CountConditions(parameters.GetEffectList());
    EndSurplusBehaviours(unit, conditions, behaviours);
    // The behaviours are counted afresh, since the step before has ended some and may have been
    // refused others.
    CreateMissingBehaviours(unit, conditions, CountBehaviours(unit.GetConditionBehaviours()));
}

void BattleConditionManager::EndSurplusBehaviours(BattleUnit& unit, const CountMap& conditions,
                                                  const CountMap& behaviours) {
    std::vector<std::int32_t> surplus;
    for (const auto& [recordId, count] : behaviours) {
        // The count starts at the number of entries held: with 1 entry and 3 behaviours it runs
        // for 1 and 2 and puts the record down twice. A record without an entry starts at 0, so
        // all its behaviours are to go.
        const auto held = conditions.find(recordId);
        for (std::int32_t i = held == conditions.end() ? 0 : held->second; i < count; ++i)
            surplus.push_back(recordId);
    }
    // Each call ends one behaviour, which is why a record stands in the list once for every
    // behaviour too many.
    for (std::int32_t recordId : surplus)
        EndBehaviour(unit, recordId);
}

void BattleConditionManager::CreateMissingBehaviours(BattleUnit& unit, const CountMap& conditions,
                                                     CountMap behaviours) {
    for (const auto& [recordId, count] : conditions)
        while (behaviours[recordId] < count) {
            CreateBehaviour(unit, recordId);
            // Counted even when CreateBehaviour made nothing, because the queue was busy or the
            // factory has no such behaviour. Without this the loop would never end.
            ++behaviours[recordId];
        }
}

void BattleConditionManager::CreateBehaviour(BattleUnit& unit, std::int32_t recordId) {
    const ConditionRecord& record = RequireRecord(recordId);
    const std::int32_t conditionId = record.GetConditionId();
    if (conditionId == kWaitsForIdleQueue && BattleManager::Instance().GetActionQueue().IsBusy())
        return;
    std::shared_ptr<IdBehaviourBase> behaviour = IdBehaviourFactory::Create(conditionId);
    if (behaviour == nullptr) {
        Log::Instance().Write(
            LogLevel::Battle,
            fmt::format("condition {}: the behaviour factory has no behaviour", conditionId));
        return;
    }
    // The behaviour gets its unit and record before it joins the list, because the searches of
    // that list ask it for its ids.
    behaviour->Init(&unit, &record);
    unit.ConditionBehaviours().push_back(behaviour);
    // The modifiers are worked out again after every change to the behaviour list, here and in
    // EndBehaviour.
    RefreshModifiers(unit);
}

// Ends the first behaviour of the record, if there is one. The entry in the condition list is not
// touched; that is the caller's part.
void BattleConditionManager::EndBehaviour(BattleUnit& unit, std::int32_t recordId) {
    auto& behaviours = unit.ConditionBehaviours();
    const auto found = std::find_if(behaviours.begin(), behaviours.end(), [recordId](const auto& behaviour) {
        return behaviour != nullptr && behaviour->GetRecordId() == recordId;
    });
    if (found == behaviours.end())
        return;
    // This copy keeps the object alive through OnEnd. The erase below goes by value, so it does
    // not depend on the iterator staying valid if OnEnd changes the list.
    const std::shared_ptr<IdBehaviourBase> behaviour = *found;
    // A behaviour of this record may refuse to end. It then stays in the list, and while it is
    // surplus the next SyncBehaviours asks again.
    if (recordId == kHeldRemovalRecordId && !behaviour->CanFinishRemoval())
        return;
    behaviour->OnEnd();
    std::erase(behaviours, behaviour);
    RefreshModifiers(unit);
}

// Removes one entry of the record and ends one of its behaviours. Further entries of the same
// record keep theirs.
void BattleConditionManager::DropCondition(BattleUnit& unit, std::int32_t recordId) {
    const ConditionRecord& record = RequireRecord(recordId);
    BattleUnitStatus& parameters = RequireParameters(unit, "DropCondition");
    auto& conditions = parameters.Conditions();
    const ConditionList innate = GetInnateConditions(unit);
    if (Holds(innate, &record) && !Holds(conditions, &record))
        Log::Instance().Write(
            LogLevel::Battle,
            fmt::format("condition record {} is innate to the unit but not held", recordId));
    // A party unit first gets back any innate entries it lacks, even the one about to be dropped.
    // With innate A and B and only C held, dropping A makes the list C, A, B and then C, B.
    if (!BattleUtility::IsNotPartyUnit(&unit))
        for (const ConditionRecord* own : innate)
            if (own != nullptr && !Holds(conditions, own))
                conditions.push_back(own);
    if (const auto entry = std::find(conditions.begin(), conditions.end(), &record);
        entry != conditions.end())
        conditions.erase(entry);
    EndBehaviour(unit, recordId);
}

// Decides what happens to a unit without HP. The order of the checks matters: an earlier rule that
// returns keeps the later ones from running, and a unit held up here is tried again on its next
// update, as long as its HP is still 0 or less.
void BattleConditionManager::HandleKnockout(BattleUnit& unit) {
    BattleUnitStatus& parameters = RequireParameters(unit, "HandleKnockout");
    if (parameters.GetCurrentHp() > 0)
        return;
    const std::int32_t ruleGroup = UnitRuleGroup(unit);
    // This rule comes before all others: the unit is put back to 1 HP and does not fall.
    if (GameRules::CountMatchingRecords(ruleGroup, kRuleOneHpInstead) > 0) {
        parameters.SetCurrentHp(1);
        return;
    }
    const auto& conditions = parameters.Conditions();
    BattleManager& battle = BattleManager::Instance();
    // These four count only through a running behaviour, while the check that follows reads the
    // condition entries.
    for (std::int32_t id : {kAbsent, 608, 662, 669})
        if (HasBehaviour(unit, id))
            return;
    if (BattleUtility::HasCondition(conditions, 628) ||
        (BattleUtility::HasCondition(conditions, kHoldLift) &&
         !BattleUtility::HasCondition(conditions, kHoldLiftCancel)) ||
        BattleUtility::HasCondition(conditions, 685) || BattleUtility::HasCondition(conditions, 614) ||
        battle.GetActionQueue().HasPriorityKind6Of(&unit) ||
        (battle.HasBattleFlag(kBattleFlagNoEnemyKnockout) && !unit.IsPartyUnit()))
        return;
    // When this unit falls while disabled, every enemy's HP is set to 0, and each one goes down in
    // its own HandleKnockout. It stands before the no-knock-out rule, so it happens even when that
    // rule spares the unit itself.
    if (parameters.IsDisabled() && MasterRecord::IntOrZero(unit.GetUnitRecord(), 0) == kWipeTriggerUnitId)
        for (BattleUnit* enemy : battle.GetEnemyUnits())
            if (enemy != nullptr && enemy->GetParameters() != nullptr)
                enemy->GetParameters()->SetCurrentHp(0);
    if (GameRules::CountMatchingRecords(ruleGroup, kRuleNoKnockout) > 0)
        return;
    if (!BattleUtility::HasCondition(parameters.GetEffectList(), kKnockedOut)) {
        // A unit that holds condition 671 is not knocked out here; it loses one entry of record 82
        // instead and goes on to the last check.
        if (!BattleUtility::HasCondition(parameters.Conditions(), kDropsRecordInstead)) {
            // The absent trait takes the place of the knock-out, so such a foe is not recorded as
            // defeated here. A unit with trait 679 gets neither condition.
            if (unit.HasTrait(kAbsent))
                AddCondition(unit, kAbsent);
            else if (!unit.HasTrait(kNoKnockoutTrait)) {
                // The knock-out is entered before the item rule or the reward record runs, so both
                // find the unit already fallen.
                AddCondition(unit, kKnockedOut);
                if (unit.IsPartyUnit())
                    // The build variant's rule for what the member's worn things do when it falls.
                    ServiceHub::Instance().GetSideHook<KnockOutItemRule>().ApplyKnockOutItems(
                        &parameters, FirstRecordOf(kKnockedOut));
                else
                    RecordDefeatedFoe(unit);
            }
            return;
        }
        auto& list = parameters.Conditions();
        const auto entry = std::find_if(list.begin(), list.end(), [](const ConditionRecord* record) {
            return record != nullptr && record->GetId() == kRecordDroppedInstead;
        });
        if (entry != list.end())
            list.erase(entry);
    }
    // Reached by a unit that was knocked out before or has just lost its record 82. AddCondition
    // ignores a condition already held, so repeated frames add nothing.
    if (unit.HasTrait(kAbsent))
        AddCondition(unit, kAbsent);
}

void BattleConditionManager::RecordDefeatedFoe(BattleUnit& unit) {
    BattleUnitStatus* parameters = unit.GetParameters();
    // The reported flag makes each foe count once for rewards and drops, even if it is revived and
    // falls again with the flag still set.
    if (unit.IsPartyUnit() || parameters == nullptr || parameters->IsDefeatReported())
        return;
    BattleManager& battle = BattleManager::Instance();
    battle.GetRewardTally().AddDefeated(unit.GetUnitRecord(), unit.GetExtraMoney(), unit.GetTakenMoney());
    battle.GetDropTable().AddDefeated(unit.GetUnitRecord());
    parameters->SetDefeatReported(true);
}

void BattleConditionManager::UpdateRuleCondition(BattleUnit& unit) {
    // The rule condition follows the service hub's condition-rule hook: while it answers yes for the party,
    // a party member whose equipment carries the rule flag (and who is not knocked out) holds it.
    constexpr std::int32_t kRuleCondition = 408;
    const ConditionRuleHook& hook = ServiceHub::Instance().GetSideHook<ConditionRuleHook>();
    // Foes, and a battle without a provider, leave here with their conditions unchanged.
    if (!unit.IsPartyUnit() || !hook.HasProvider())
        return;
    // The two lists run in parallel: one index means the same member in both. A member without a
    // saved entry or a character still takes its place, with a null.
    std::vector<const FormationEntry*> entries;
    std::vector<const OwnedCharacter*> characters;
    const UserDataManager::EntryList saved = UserDataManager::Instance().GetPartyEntries();
    for (const BattleUnit* member : BattleManager::Instance().GetPartyUnits()) {
        if (member == nullptr)
            continue;
        const OwnedCharacter* character = member->GetCharacter();
        const FormationEntry* entry = nullptr;
        for (const auto& candidate : saved)
            if (candidate != nullptr && character != nullptr &&
                candidate->GetCharacterId() == character->GetId())
                entry = candidate.get();
        entries.push_back(entry);
        characters.push_back(character);
    }
    // When the hook answers no, the condition is left as it stands, neither added nor removed.
    if (!hook.Forward(entries, characters))
        return;
    BattleUnitStatus& parameters = RequireParameters(unit, "UpdateRuleCondition");
    const ConditionList& current = parameters.GetEffectList();
    const bool rule = EquipRules::HasFlaggedEquipment(unit.GetCharacter()) &&
                      !BattleUtility::HasCondition(current, kKnockedOut);
    const bool held = BattleUtility::HasCondition(current, kRuleCondition);
    if (rule && !held) {
        // Behaviours without a matching entry are ended before the new condition comes in.
        EndSurplusBehaviours(unit, CountConditions(current), CountBehaviours(unit.GetConditionBehaviours()));
        BattleUtility::AddUnitCondition(&unit, kRuleCondition);
    } else if (held && !rule) {
        BattleUtility::RemoveUnitCondition(&unit, kRuleCondition);
    }
}

// --- the battle start and end ------------------------------------------------------------------------------

void BattleConditionManager::StartBattleAsync() {
    // The host's panel asks the battle's condition manager, whichever it is when the panel refreshes.
    if (MenuWindowHost::HasInstance())
        MenuWindowHost::Instance()->SetRefreshCallback(
            [] { BattleManager::Instance().GetConditionManager().RefreshPartyConditions(); });
    started_ = true;
    // A snapshot: units that join after this point are not prepared by StepBattleStart.
    pendingUnits_ = BattleManager::Instance().GetAllUnits();
    nextUnit_ = 0;
}

// Prepares at most one unit a call and returns true when all are done. With three units the first
// two calls return false; the third prepares the last unit, expires the panels and returns true.
// With no units the first call finishes at once.
bool BattleConditionManager::StepBattleStart() {
    if (!started_ || nextUnit_ > pendingUnits_.size())
        return true;
    if (nextUnit_ < pendingUnits_.size()) {
        if (BattleUnit* unit = pendingUnits_[nextUnit_])
            PrepareUnit(*unit);
        ++nextUnit_;
        if (nextUnit_ < pendingUnits_.size())
            return false;
    }
    ExpireAllMessagePanels();
    // One past the size marks the work as done, so later calls return true at the top and do not
    // expire the panels again.
    nextUnit_ = pendingUnits_.size() + 1;
    return true;
}

void BattleConditionManager::PrepareUnit(BattleUnit& unit) {
    // The effect table is bound first, before any behaviour of the unit is created.
    BindEffectTable(unit);
    UpdateRuleCondition(unit);
    auto& conditions = RequireParameters(unit, "StartBattleAsync").Conditions();
    for (const ConditionRecord* own : GetInnateConditions(unit))
        if (own != nullptr && !Holds(conditions, own))
            conditions.push_back(own);
    // A copy, so the walk holds even if a new behaviour changes its unit's entries. One behaviour
    // is asked for per entry, without ApplyCondition, so nothing is displaced here.
    const ConditionList entries = conditions;
    for (const ConditionRecord* record : entries)
        if (record != nullptr)
            CreateBehaviour(unit, record->GetId());
}

// Takes from the party the conditions that do not outlast the battle; those with trigger code 3 or
// 19 stay. Foes are not touched.
void BattleConditionManager::ClearBattleConditions() {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (unit == nullptr || unit->GetParameters() == nullptr)
            continue;
        // The copy is needed because DropCondition erases from the live list and may also put
        // innate entries back into it.
        const ConditionList entries = unit->GetParameters()->Conditions();
        for (const ConditionRecord* record : entries) {
            if (record == nullptr)
                continue;
            const std::int32_t code = record->GetTriggerCode();
            if (code != kKeptAfterBattleA && code != kKeptAfterBattleB)
                DropCondition(*unit, record->GetId());
        }
    }
}

// --- the frame
// ------------------------------------------------------------------------------------------------

void BattleConditionManager::TickAll() {
    for (BattleUnit* unit : BattleManager::Instance().GetAllUnits())
        UpdateUnit(unit);
}

void BattleConditionManager::UpdateUnit(BattleUnit* unit) {
    if (unit == nullptr) {
        Log::Instance().Write(LogLevel::General,
                              "The condition manager was given no unit to update; skipped");
        return;
    }
    // The rule condition is settled first so that the sync covers it, and the knock-out is judged
    // last, on the synced conditions.
    UpdateRuleCondition(*unit);
    SyncBehaviours(*unit);
    HandleKnockout(*unit);
    BattleUnitStatus& parameters = RequireParameters(*unit, "UpdateUnit");
    // While such an action is queued for the unit, the MP check is put off and the exhausted flag
    // stays set for a later frame.
    if (BattleManager::Instance().GetActionQueue().HasPriorityKind6Of(unit))
        return;
    // MP at 0 is not enough: the unit must also be of the kind that falls from it and have been
    // marked as exhausted since the last check.
    if (parameters.GetCurrentMp() <= 0 && parameters.FallsAtZeroMp() && parameters.IsMpExhausted())
        AddCondition(*unit, kKnockedOut);
    parameters.SetMpExhausted(false);
}

void BattleConditionManager::UpdateAllBehaviours() {
    BattleManager& battle = BattleManager::Instance();
    // Once the judge holds an outcome, no behaviour is updated any more.
    if (battle.GetOutcomeJudge().GetOutcome() != 0)
        return;
    for (BattleUnit* unit : battle.GetAllUnits()) {
        // A unit under a blocking condition keeps its behaviours, but they stand still until it is
        // gone.
        if (unit == nullptr || unit->GetParameters() == nullptr ||
            HasBlockingCondition(*unit->GetParameters()))
            continue;
        const BattleUnit::BehaviourList behaviours = unit->GetConditionBehaviours();
        for (const auto& behaviour : behaviours)
            if (behaviour != nullptr)
                behaviour->Update();
    }
}

void BattleConditionManager::RefreshAllBehaviours() {
    ForEveryBehaviour(BattleManager::Instance().GetAllUnits(),
                      [](IdBehaviourBase& behaviour) { behaviour.RefreshMotionRow(); });
}

void BattleConditionManager::RefreshPartyConditions() {
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (unit != nullptr)
            UpdateRuleCondition(*unit);
    // The behaviours hear of the refresh after the rule condition is settled and before the
    // modifiers are worked out, so the modifiers take in both changes.
    NotifyPartyRefreshed();
    battle.GetUnitManager().RefreshAllUnitModifiers();
}

void BattleConditionManager::RefreshModifiers(BattleUnit& unit) {
    BattleUnitManager::RefreshUnitModifiers(unit);
}

// --- triggers and broadcasts
// -----------------------------------------------------------------------------------

void BattleConditionManager::FireTrigger(BattleUnit& unit, std::int32_t triggerCode) {
    const BattleUnit::BehaviourList behaviours = unit.GetConditionBehaviours();
    for (const auto& behaviour : behaviours)
        if (behaviour != nullptr && behaviour->GetTriggerCode() == triggerCode)
            behaviour->Trigger();
}

// Goes to the behaviours of every unit, foes included, not only to those of the actor.
void BattleConditionManager::OnPartyActionSubmitted(BattleUnit* actor, std::int32_t code) {
    ForEveryBehaviour(BattleManager::Instance().GetAllUnits(), [actor, code](IdBehaviourBase& behaviour) {
        behaviour.OnPartyActionSubmitted(actor, code);
    });
}

void BattleConditionManager::NotifyTurnStep() {
    ForEveryBehaviour(BattleManager::Instance().GetAllUnits(),
                      [](IdBehaviourBase& behaviour) { behaviour.OnTurnStep(); });
}

void BattleConditionManager::StepStackClocks() {
    ForEveryBehaviour(BattleManager::Instance().GetAllUnits(),
                      [](IdBehaviourBase& behaviour) { behaviour.OnStackClock(); });
}

void BattleConditionManager::NotifyPartyRefreshed() {
    ForEveryBehaviour(BattleManager::Instance().GetAllUnits(),
                      [](IdBehaviourBase& behaviour) { behaviour.OnPartyRefreshed(); });
}

void BattleConditionManager::ShowAllMessagePanels() {
    ForEveryBehaviour(BattleManager::Instance().GetAllUnits(),
                      [](IdBehaviourBase& behaviour) { behaviour.ShowMessagePanel(); });
}

void BattleConditionManager::ExpireAllMessagePanels() {
    ForEveryBehaviour(BattleManager::Instance().GetAllUnits(),
                      [](IdBehaviourBase& behaviour) { behaviour.ExpireMessagePanel(); });
}

// Party units only; the displays of foes' conditions are not changed.
void BattleConditionManager::SetConditionDisplaysVisible(bool visible) {
    ForEveryBehaviour(BattleManager::Instance().GetPartyUnits(),
                      [visible](IdBehaviourBase& behaviour) { behaviour.SetDisplayVisible(visible); });
}

// The ids are condition ids, not record ids. The chosen behaviours run at once, without the
// outcome and blocking checks that UpdateAllBehaviours makes.
void BattleConditionManager::RunUpdateOfConditions(const std::vector<std::int32_t>& ids) {
    ForEveryBehaviour(BattleManager::Instance().GetPartyUnits(), [&ids](IdBehaviourBase& behaviour) {
        if (std::find(ids.begin(), ids.end(), behaviour.GetConditionId()) != ids.end())
            behaviour.RunOnUpdate();
    });
}

}  // namespace game
