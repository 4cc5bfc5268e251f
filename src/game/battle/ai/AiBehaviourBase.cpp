/*
 * Supplies the shared steps of a unit's battle behaviour: picking targets for a command, checking
 * that an action can stand, handing it to the roster and asking for command input. Init has to
 * bind the owner unit and the roster first, since the steps that need them go through RequireOwner
 * and RequireRoster, which throw when they are unset. FoeCandidates narrows the party to sensible
 * targets and feeds TargetsForCommand, while the confused counterpart builds its own list from the
 * enemy side. SubmitAction is the way out to the roster, and it also remembers the kind of the
 * last action. Battle-wide state such as the queue, the formation kind and the foes comes from
 * BattleManager.
 */
#include "game/battle/ai/AiBehaviourBase.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/party/CommandRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr int kKindColumn = 4;
// Its value picks the case in both target switches, so the two must be kept in step when a scope
// is added.
constexpr int kScopeColumn = 18;
constexpr std::int32_t kVariantWithExtraRules = 6;
// Build variant 6: a confused foe's command 331 has no target; command 303 also takes the fallen.
constexpr std::int32_t kTargetlessWhenConfused = 331;
constexpr std::int32_t kReachesTheFallen = 303;
constexpr std::int32_t kFallenCondition = 5;
// The effect codes that add the condition record of parameter A: the condition, and the condition or damage.
constexpr std::int32_t kConditionEffectCode = 7;
constexpr std::int32_t kConditionOrDamageEffectCode = 23;
// The positions a weighted pick can draw from (BattleUtility has five position weights).
constexpr std::size_t kWeightedPositions = 5;

// Copies at most N ids. A shorter set leaves the remaining elements as they were, and a longer one
// is cut: with N at 4, a set of 6 gives its first 4.
template <std::size_t N>
void FillFromSet(std::array<std::int32_t, N>& ids, std::int32_t set) {
    const RuleDataTables::IdList members = RuleDataTables::GetIdSet(set);
    for (std::size_t i = 0; i < N && i < members.size(); ++i)
        ids[i] = members[i];
}

// Turns a null record into an exception naming the calling operation, so callers can use the
// returned reference without a check of their own.
const MasterRecord& RequireCommand(const MasterRecord* command, const char* operation) {
    if (command == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: the command record is null", operation));
    return *command;
}

// A null unit counts as unable, so lists filtered through this hold no null entries.
bool IsAble(const BattleUnit* unit) {
    return unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr);
}

// One unit drawn uniformly; none from an empty list.
AiBehaviourBase::UnitList OneOf(const AiBehaviourBase::UnitList& units) {
    if (units.empty())
        return {};
    return {units[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(units.size())))]};
}

// One candidate drawn by position weight; none from an empty list. Only the first five positions carry a
// weight, so a longer list is drawn from its first five.
AiBehaviourBase::UnitList ByPosition(const AiBehaviourBase::UnitList& candidates) {
    if (candidates.empty())
        return {};
    const auto positions = static_cast<std::int32_t>(std::min(candidates.size(), kWeightedPositions));
    return {candidates[static_cast<std::size_t>(BattleUtility::PickWeightedIndex(positions))]};
}

// The condition ids (int 1 of the condition record their parameter A names) the command's effect set adds
// through its condition effects. None for a command without a set, and for a set, effect kind or condition
// record the tables lack (the action's result reports those).
std::vector<std::int32_t> AddedConditionIds(const MasterRecord& command) {
    const std::int32_t setId = command.GetInt(AbilityRecord::kEffectSetColumn);
    if (setId <= 0 || !MasterData::HasInstance())
        return {};
    const eng::Ref<MasterData>& data = MasterData::Instance();
    const EffectSetRecord* set = data->Get<EffectSetRecord>(setId);
    if (set == nullptr)
        return {};
    std::vector<std::int32_t> ids;
    for (int effect = 0; effect < EffectSetRecord::kMaxEffects; ++effect) {
        if (!set->HasEffect(effect))
            continue;
        const EffectKindRecord* kind = data->Get<EffectKindRecord>(set->GetEffectKindId(effect));
        if (kind == nullptr || (kind->GetEffectCode() != kConditionEffectCode &&
                                kind->GetEffectCode() != kConditionOrDamageEffectCode))
            continue;
        // The effect's parameter is the id of a condition record, while units are tested by the
        // condition id inside that record, hence the extra lookup. An id may be listed twice,
        // which does not change what LacksOneOf answers.
        if (const ConditionRecord* condition = data->Get<ConditionRecord>(set->GetEffectParameter(effect, 0)))
            ids.push_back(condition->GetConditionId());
    }
    return ids;
}

// Whether the unit's conditions lack one of the condition ids.
bool LacksOneOf(const BattleUnit* unit, const std::vector<std::int32_t>& ids) {
    // A null unit or one without a status answers false, as does an empty id list, so such a unit
    // is never counted as lacking a condition.
    const BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
    return status != nullptr && std::any_of(ids.begin(), ids.end(), [status](std::int32_t id) {
               return !BattleUtility::HasCondition(status->Conditions(), id);
           });
}

// Takes the first list by value, so the roster's own list stays untouched. Units on both lists
// would appear twice.
AiBehaviourBase::UnitList Joined(AiBehaviourBase::UnitList first, const AiBehaviourBase::UnitList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// The id sets are copied once here, so a later change to the rule tables does not reach a
// behaviour already built.
AiBehaviourBase::AiBehaviourBase() {
    FillFromSet(blockingIds_, kBlockingSet);
    FillFromSet(extraIds_, kExtraSet);
}

AiBehaviourBase::~AiBehaviourBase() {
    owner_ = nullptr;
}

// Both pointers are borrowed, so the unit and the roster must outlive their use here. Null is
// accepted at this point and only shows as an exception at the first step that needs it.
void AiBehaviourBase::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    owner_ = owner;
    roster_ = roster;
}

// A null action is ignored. A command decides the remembered kind before items do, and an action
// with neither leaves the earlier kind in place.
void AiBehaviourBase::SubmitAction(ActionPtr action) {
    if (action == nullptr)
        return;
    if (const MasterRecord* first = action->GetFirstCommand())
        recentCommandKind_ = first->GetInt(kKindColumn);
    else if (action->usedItems != nullptr && !action->usedItems->empty())
        recentCommandKind_ = kItemCommandKind;
    // The kind has to be read before this line, because the move gives the action away.
    RequireRoster("AiBehaviourBase::SubmitAction").RequestAction(std::move(action));
}

void AiBehaviourBase::FireTurnTrigger() {
    BattleManager::Instance().GetConditionManager().FireTrigger(
        RequireOwner("AiBehaviourBase::FireTurnTrigger"), BattleConditionManager::kTurnTrigger);
}

// Returns the action itself when its command passes the check, otherwise an attack by the same
// actor on one unit of the other side, or null when there is none. The fallback is settled before
// the check, so a random draw may be spent even if the action is kept.
AiBehaviourBase::ActionPtr AiBehaviourBase::RetargetToLivingFoe(ActionPtr action) {
    if (action == nullptr)
        throw eng::NullReferenceException("AiBehaviourBase::RetargetToLivingFoe: the action is null");
    BattleUnit* fallback = nullptr;
    const bool partyActor = !BattleUtility::IsNotPartyUnit(action->actor);
    // True when the single target stands on the side opposite the actor. For a party actor both
    // sides of the comparison are true with a foe as target; for a foe both are false with a party
    // member.
    if (action->targets.size() == 1 && action->targets.front() != nullptr &&
        BattleUtility::IsNotPartyUnit(action->targets.front()) == partyActor) {
        fallback = action->targets.front();
    } else if (partyActor) {
        fallback = BattleUtility::PickRandomMatching(BattleManager::Instance().GetEnemyUnits());
    } else {
        // A foe's draw follows the position weights, so the order of the party list matters here,
        // unlike the draw for a party actor above.
        const UnitList& party = BattleManager::Instance().GetPartyUnits();
        const UnitList drawn = ByPosition(party);
        fallback = drawn.empty() ? nullptr : drawn.front();
    }
    if (BattleUtility::CheckActionCommand(action.get()))
        return action;
    // Without a foe to strike there is no action to fall back on.
    if (fallback == nullptr)
        return nullptr;
    return BattleUtility::CreateAttackAction(action->actor, fallback, 0);
}

// The owner is taken to fight on the enemy side, so its own side is the roster's enemy list and
// its opponents are the party list. Scopes 4, 8 and 9 return the raw lists, including units unable
// to act; only scope 16 and the default work on the filtered candidates.
AiBehaviourBase::UnitList AiBehaviourBase::TargetsForCommand(const MasterRecord* command) {
    constexpr const char* kOperation = "AiBehaviourBase::TargetsForCommand";
    const std::int32_t scope = RequireCommand(command, kOperation).GetInt(kScopeColumn);
    BattleUnitRoster& roster = RequireRoster(kOperation);
    BattleUnit& owner = RequireOwner(kOperation);
    const UnitList candidates = FoeCandidates(command);
    switch (scope) {
        case 1:
            return OneOf(roster.GetEnemyList());
        case 2:
            return roster.GetEnemyList();
        case 4:
        case 8:
            return roster.GetPartyList();
        case 5:
            return {&owner};
        case 9:
            return Joined(roster.GetPartyList(), roster.GetEnemyList());
        case 16:
            return candidates.empty() ? UnitList{}
                                      : AiTargetRules::FilterByFormationRow(&owner, {}, candidates);
        default:
            // Any scope not named above strikes a single candidate, and an empty candidate list
            // gives no target.
            return ByPosition(candidates);
    }
}

// Swaps the sides of TargetsForCommand: scopes 1 and 2 now go to the party, 4 and 8 to the enemy
// list. Scope 5, the owner itself when not confused, becomes one random party member, and scope 9
// covers both sides either way.
AiBehaviourBase::UnitList AiBehaviourBase::TargetsForCommandConfused(const MasterRecord* command) {
    constexpr const char* kOperation = "AiBehaviourBase::TargetsForCommandConfused";
    const MasterRecord& record = RequireCommand(command, kOperation);
    BattleUnitRoster& roster = RequireRoster(kOperation);
    BattleUnit& owner = RequireOwner(kOperation);
    UnitList candidates;
    // Nothing here leaves the owner out, so if it is on the enemy list and able to act it is a
    // candidate too.
    for (BattleUnit* unit : roster.GetEnemyList())
        if (IsAble(unit))
            candidates.push_back(unit);
    // Tested before the switch, so the list is empty whatever the command's scope.
    if (ConfigManager::GetVariantId() == kVariantWithExtraRules && record.GetId() == kTargetlessWhenConfused)
        return {};
    switch (record.GetInt(kScopeColumn)) {
        case 1:
        case 5:
            return OneOf(roster.GetPartyList());
        case 2:
            return roster.GetPartyList();
        case 4:
        case 8:
            return roster.GetEnemyList();
        case 9:
            return Joined(roster.GetPartyList(), roster.GetEnemyList());
        case 16:
            return candidates.empty() ? UnitList{}
                                      : AiTargetRules::FilterByFormationRow(&owner, {}, candidates);
        default:
            return ByPosition(candidates);
    }
}

// Works in three steps: the party members able to act, then for one command the fallen, then a
// narrowing by the conditions the command adds. The roster's order is kept within each group,
// because ByPosition weighs candidates by their place in this list.
AiBehaviourBase::UnitList AiBehaviourBase::FoeCandidates(const MasterRecord* command) {
    constexpr const char* kOperation = "AiBehaviourBase::FoeCandidates";
    const MasterRecord& record = RequireCommand(command, kOperation);
    const UnitList party = RequireRoster(kOperation).GetPartyList();
    UnitList result;
    for (BattleUnit* unit : party)
        if (IsAble(unit))
            result.push_back(unit);
    if (ConfigManager::GetVariantId() == kVariantWithExtraRules && record.GetId() == kReachesTheFallen) {
        UnitList fallen;
        for (BattleUnit* unit : party) {
            if (unit == nullptr || !BattleUtility::UnitHasConditionMatching(unit, kFallenCondition))
                continue;
            // Compares slots so that a fallen unit already listed is not added again, which would
            // give it two places in a weighted draw.
            const bool listed = std::any_of(result.begin(), result.end(), [unit](const BattleUnit* other) {
                return other != nullptr && other->GetSlotIndex() == unit->GetSlotIndex();
            });
            if (!listed)
                fallen.push_back(unit);
        }
        // The fallen go last. With A, B, C and D in the party and B fallen and unable to act, the
        // list becomes A, C, D, B, and B is drawn with the fourth position's weight.
        result.insert(result.end(), fallen.begin(), fallen.end());
    }
    // A command that adds conditions spares the members who hold them all already, while another is left.
    const std::vector<std::int32_t> added = AddedConditionIds(record);
    // If the command adds conditions 10 and 11, a member holding only 10 stays and one holding
    // both is dropped. The fallen appended above go through the same test.
    if (!added.empty()) {
        UnitList lacking;
        std::copy_if(result.begin(), result.end(), std::back_inserter(lacking),
                     [&added](const BattleUnit* unit) { return LacksOneOf(unit, added); });
        // When no member lacks a condition the full list stands, so the command still finds a
        // target.
        if (!lacking.empty())
            result = std::move(lacking);
    }
    return result;
}

// Source 1 uses the action's first command and source 2 its first item; any other source, or a
// missing record, gives no targets. The actor comes from the action and not from the owner, so
// this also works before Init.
AiBehaviourBase::UnitList AiBehaviourBase::BuildCommandTargets(const BattleAction* action, bool chooseAfresh,
                                                               bool random) {
    if (action == nullptr)
        throw eng::NullReferenceException("AiBehaviourBase::BuildCommandTargets: the action is null");
    if (action->commandSource == 1) {
        const MasterRecord* first = action->GetFirstCommand();
        if (first == nullptr)
            return {};
        return AiTargetRules::TargetsForCommandRecord(first, action->actor, action->targets, chooseAfresh,
                                                      random);
    }
    if (action->commandSource == 2) {
        const OwnedItem* item = action->GetFirstItem();
        if (item == nullptr)
            return {};
        return AiTargetRules::TargetsForItemSource(*item, action->actor, action->targets, chooseAfresh,
                                                   random);
    }
    return {};
}

BattleUnit& AiBehaviourBase::RequireOwner(const char* operation) const {
    if (owner_ == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: the behaviour has no owner unit", operation));
    return *owner_;
}

BattleUnitRoster& AiBehaviourBase::RequireRoster(const char* operation) const {
    if (roster_ == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: the behaviour has no unit roster", operation));
    return *roster_;
}

// A null character or command answers false before the roster is needed.
bool AiBehaviourBase::CanUseCommandNow(const OwnedCharacter* character, const MasterRecord* command) const {
    if (character == nullptr || command == nullptr)
        return false;
    CommandRules::CharacterList party;
    // Units that are not party units or carry no character are skipped, since the command rules
    // work on characters.
    for (const BattleUnit* unit : RequireRoster("AiBehaviourBase::CanUseCommandNow").GetPartyList())
        if (unit != nullptr && unit->IsPartyUnit() && unit->GetCharacter() != nullptr)
            party.push_back(unit->GetCharacter());
    return CommandRules::CanUseCommand(character, command, party, UserDataManager::Instance().GetItemsA());
}

// Asks for a choice only if the owner can take input now. The answer comes through the callback to
// OnCommandsChosen, not as a result of this call.
void AiBehaviourBase::RequestCommandInput(const char* operation) {
    BattleUnit& owner = RequireOwner(operation);
    if (!AiTargetRules::CanTakeCommandInput(owner))
        return;
    // A weak reference lets the behaviour go away while the request is open; a late answer is then
    // dropped. The behaviour must be held by a shared_ptr, or the lock finds nothing and every
    // answer is lost.
    std::weak_ptr<AiBehaviourBase> self = weak_from_this();
    BehaviourSeams::RequestCommand(
        owner,
        [self](const std::vector<ActionPtr>& actions) {
            if (auto behaviour = self.lock())
                behaviour->OnCommandsChosen(actions);
        },
        BattleManager::Instance().GetFormationKind());
}

// Does nothing unless the battle rules say the fight is halted, and only then needs an owner.
void AiBehaviourBase::CancelIfHalted() {
    if (!BattleRules::Current().IsHalted())
        return;
    BattleUnit& owner = RequireOwner("AiBehaviourBase::CancelIfHalted");
    BattleManager& battle = BattleManager::Instance();
    battle.GetActionQueue().CancelActionsOf(&owner, false);
    // Only a time-based battle has a gauge to empty. With another battle system, or none, the cast
    // gives null and the cancelled actions are all that changes.
    if (auto* timeSystem = dynamic_cast<BattleTimeSystem*>(battle.GetBattleSystem()))
        timeSystem->SetGauge(owner, 0.0f);
}

// Reads the foes from BattleManager and not from the roster, so it needs no Init. Foes without a
// status are left out of the test.
bool AiBehaviourBase::AreFoesSettled() {
    ConditionRules::HolderList foes;
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr)
            foes.push_back(unit->GetParameters());
    // Both must hold: every listed foe disabled and no action pending on the script host, which is
    // asked only once the first is true.
    return ConditionRules::AreAllDisabled(foes) && BattleScriptBridge::HostHasNoPendingAction();
}

}  // namespace game
