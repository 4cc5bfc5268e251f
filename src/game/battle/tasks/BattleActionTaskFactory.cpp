/*
 * Turns a queued battle action into the one task that plays it, and turns effect kinds into the
 * objects that handle their results. Create is the main path: weapon rules may first change the
 * action, the command's kind picks a task, and then the control rule, the variant and the command
 * and target checks may each change the action or put another task in place of the chosen one. The
 * last replacement wins, so the order of these steps is part of the behaviour. The action is
 * changed in place throughout, and the caller's object carries the final actor, commands, targets
 * and message. Register connects all this to the battle loop, which asks for tasks through a hook.
 */
#include "game/battle/tasks/BattleActionTaskFactory.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/battle/apply/AttackResultApplier.h"
#include "game/battle/apply/BonusDamageResultApplier.h"
#include "game/battle/apply/CommandSwapResultApplier.h"
#include "game/battle/apply/ConditionCureEffectHandler.h"
#include "game/battle/apply/ConditionEffectHandlers.h"
#include "game/battle/apply/ConditionGuardResultApplier.h"
#include "game/battle/apply/ConditionQueryGuardResultApplier.h"
#include "game/battle/apply/ConditionReleaseResultApplier.h"
#include "game/battle/apply/ConditionRemovalEffectHandler.h"
#include "game/battle/apply/ConditionSwapEffectHandler.h"
#include "game/battle/apply/DrainResultApplier.h"
#include "game/battle/apply/EquipmentAppliersResultApplier.h"
#include "game/battle/apply/EscapeResultApplier.h"
#include "game/battle/apply/ExtraValueResultApplier.h"
#include "game/battle/apply/FixedConditionResultApplier.h"
#include "game/battle/apply/FlankResultApplier.h"
#include "game/battle/apply/FollowUpResultApplier.h"
#include "game/battle/apply/FormationChangeResultApplier.h"
#include "game/battle/apply/GroupSummonResultApplier.h"
#include "game/battle/apply/HealDisplayResultApplier.h"
#include "game/battle/apply/HookResultApplier.h"
#include "game/battle/apply/HpCostResultApplier.h"
#include "game/battle/apply/ImmediateCommandResultApplier.h"
#include "game/battle/apply/InventoryItemResultApplier.h"
#include "game/battle/apply/LoggedHpCostResultApplier.h"
#include "game/battle/apply/LookChangeResultApplier.h"
#include "game/battle/apply/MissOnlyDisplayResultApplier.h"
#include "game/battle/apply/ModifierAResultApplier.h"
#include "game/battle/apply/MusicChangeResultApplier.h"
#include "game/battle/apply/ParameterEffectHandlers.h"
#include "game/battle/apply/RandomCommandResultApplier.h"
#include "game/battle/apply/RepeatResultApplier.h"
#include "game/battle/apply/ReplayResultApplier.h"
#include "game/battle/apply/ReviveEffectHandler.h"
#include "game/battle/apply/RowChangeResultApplier.h"
#include "game/battle/apply/RowEffectHandlers.h"
#include "game/battle/apply/SavedConditionEffect.h"
#include "game/battle/apply/StealResultApplier.h"
#include "game/battle/apply/SummonResultApplier.h"
#include "game/battle/apply/TargetInfoResultApplier.h"
#include "game/battle/apply/TargetTypeGroupResultApplier.h"
#include "game/battle/apply/TransformResultApplier.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/tasks/ActionTasks.h"
#include "game/battle/tasks/AttackTask.h"
#include "game/battle/tasks/ChainEnemyTask.h"
#include "game/battle/tasks/ChainStrikeTask.h"
#include "game/battle/tasks/ComboCommandTask.h"
#include "game/battle/tasks/Command15Task.h"
#include "game/battle/tasks/Command28Task.h"
#include "game/battle/tasks/Command29Task.h"
#include "game/battle/tasks/Command34Task.h"
#include "game/battle/tasks/Command608Task.h"
#include "game/battle/tasks/Command611Task.h"
#include "game/battle/tasks/EffectSequenceTask.h"
#include "game/battle/tasks/ItemThrowTask.h"
#include "game/battle/tasks/JumpOutTask.h"
#include "game/battle/tasks/MotionSequenceTask.h"
#include "game/battle/tasks/NoticeTask.h"
#include "game/battle/tasks/PanelEffectSequenceTask.h"
#include "game/battle/tasks/PartnerLeapTask.h"
#include "game/battle/tasks/PartyFadeTask.h"
#include "game/battle/tasks/PartyGroupTask.h"
#include "game/battle/tasks/RepeatedStrikeTask.h"
#include "game/battle/tasks/RouletteTargetTask.h"
#include "game/battle/tasks/VariantSixTask.h"
#include "game/battle/units/ConditionBehaviour612.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// Columns of a command's record: the id names the single command, while the kind groups commands
// that are played alike. The rules below compare ids and the task choice mostly compares kinds, so
// the two must not be mixed up.
constexpr int kBattleActionTaskFactoryIdColumn = 0;
constexpr int kBattleActionTaskFactoryKindColumn = 4;
constexpr int kThrowColumn = 25;
constexpr int kEffectDefinitionColumn = 29;
// The action mode in which Create remaps the command's kind, and in which an actor with condition
// 12 gets a notice in place of its task.
constexpr std::int32_t kReplayed = 3;
// The command kind that plays the actor's three-motion sequence (MotionSequenceTask); no other row uses it.
constexpr std::int32_t kMotionSequenceKind = 639;

// Builds a task and gives it the name from its class, which Create's log line reads back. A task
// class made through here therefore needs a kName, and a task built in another way would lack its
// name in the log.
template <class T, class... Args>
std::unique_ptr<BattleTaskBase> Make(Args&&... args) {
    auto task = std::make_unique<T>(std::forward<Args>(args)...);
    task->SetTaskName(T::kName);
    return task;
}

bool IsIn(std::int32_t value, std::initializer_list<std::int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool HasCondition(const BattleUnit* unit, std::int32_t id) {
    return BattleUtility::UnitHasConditionMatching(unit, id);
}

// A unit that may still be picked as a target.
bool IsLiveTarget(const BattleUnit* unit) {
    // Null, removed and parameterless units count as not live, so the test can run over a roster
    // list as it is. The order matters: the parameters are checked for null before they are asked
    // whether the unit is inactive.
    return unit != nullptr && !unit->IsRemoved() && unit->GetParameters() != nullptr &&
           !unit->GetParameters()->IsInactive();
}

// Used where an actor loses its turn without playing its own task: a chain with nobody left to
// strike, and an action handed to a linked partner. Outside a running battle system there is no
// gauge to set and nothing happens.
void EmptyGauge(BattleUnit& unit) {
    if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
        system->SetGauge(unit, 0.0f);
}

// A striking hand's item of a party actor: the item in that equipment slot.
const OwnedItem* HandItem(const BattleUnit& actor, std::int32_t hand) {
    // Returns null for a unit without a character and for a slot the equipment does not list, so
    // callers may pass an unchecked hand number. The slot is tested first because at() throws on a
    // missing key. The pointer is only borrowed from the equipment.
    const OwnedCharacter* character = actor.GetCharacter();
    if (character == nullptr || !character->Equipment().contains(hand))
        return nullptr;
    return character->Equipment().at(hand).get();
}

// Gives a party member's basic attack a chance to become a spell when the striking hand holds the
// spell weapon. It swaps the action's command list, so it has to run before the kind is read from
// the first command; otherwise the spell would be played by the attack's task.
void ApplyWeaponSpellRule(BattleAction& action) {
    constexpr std::int32_t kAttackCommand = 1;
    const MasterRecord* command = action.GetFirstCommand();
    if (action.actor == nullptr || !action.actor->IsPartyUnit() || command == nullptr ||
        command->GetInt(kBattleActionTaskFactoryIdColumn) != kAttackCommand)
        return;
    // Only hands 1 and 2 can trigger the spell; an attack with any other hand value stays as it
    // is.
    const std::int32_t hand = action.GetAttackHand();
    if (hand != 1 && hand != 2)
        return;
    const OwnedItem* item = HandItem(*action.actor, hand);
    if (item == nullptr || item->GetId() != BattleActionTaskFactory::kSpellWeaponItem)
        return;
    // A roll equal to the chance still casts; only a higher roll leaves the attack alone.
    if (RandomUtil::RangeInclusive(100) > BattleActionTaskFactory::kSpellChance)
        return;
    // A new list is assigned, and the old one is not edited, because the list is shared and
    // another holder would see the change. If the spell has no record, the action simply stays an
    // attack.
    if (const AbilityRecord* spell =
            RecordLookup::Find<AbilityRecord>(BattleActionTaskFactory::kSpellCommand))
        action.commands = std::make_shared<BattleAction::CommandList>(BattleAction::CommandList{spell});
}

// Grades a basic attack in weaponRule: 0 without the special weapon, 1 with it, 2 when the roll is
// also below 50, and 3 when the first target then holds condition 409 too. For example, a roll of
// 49 against a marked target gives 3, while a roll of 50 gives 1 whatever the target holds. Other
// commands leave the field untouched.
void ApplyWeaponEffectRule(BattleAction& action) {
    constexpr std::int32_t kAttackCommand = 1;
    constexpr std::int32_t kMarkedTargetCondition = 409;
    const MasterRecord* command = action.GetFirstCommand();
    if (command == nullptr || command->GetInt(kBattleActionTaskFactoryIdColumn) != kAttackCommand)
        return;
    // The reset comes before the early returns below, so an attack without an actor or without a
    // configured weapon text does not keep a grade from before.
    action.weaponRule = 0;
    const std::string& special = BattleActionTaskFactory::SpecialWeaponText();
    if (action.actor == nullptr || special.empty())
        return;
    // An empty hand, or an actor without a character, gives an empty key. The special text is
    // known to be non-empty here, so it cannot be found in that key and the grade stays 0.
    const OwnedItem* item = HandItem(*action.actor, action.GetAttackHand());
    const std::string key = item == nullptr ? std::string() : item->GetNameKey();
    if (key.find(special) == std::string::npos)
        return;
    action.weaponRule = 1;
    if (RandomUtil::RangeInclusive(100) >= 50)
        return;
    // Only the first target decides between 2 and 3, even when the attack has several.
    const BattleUnit* target = action.targets.empty() ? nullptr : action.targets.front();
    action.weaponRule = HasCondition(target, kMarkedTargetCondition) ? 3 : 2;
}

// Gives replayed commands kinds of their own, which leads to other tasks: kind 1 becomes 630 and
// is played by SpecialKindTask, not as a strike. Kind 4 becomes 633, which CreateForKind treats
// just like 4. A kind that is not listed passes through unchanged.
std::int32_t RemapReplayedKind(std::int32_t kind) {
    switch (kind) {
        case 1:
            return 630;
        case 2:
            return 631;
        case 3:
            return 632;
        case 4:
            return 633;
        case 13:
            return 634;
        case 504:
            return 635;
        case 603:
            return 636;
        default:
            return kind;
    }
}

// Whether the effect definition has kind 46 in its first or second slot.
bool HasPanelEffect(std::int32_t definitionId) {
    constexpr std::int32_t kPanelKind = 46;
    const Table38Record* definition =
        definitionId == 0 ? nullptr : RecordLookup::Find<Table38Record>(definitionId);
    // Columns 1 and 5 hold the kinds of the definition's first two slots. Id 0 stands for no
    // definition, and an id without a record also counts as having no panel effect, so neither is
    // an error.
    return definition != nullptr &&
           (definition->GetInt(1) == kPanelKind || definition->GetInt(5) == kPanelKind);
}

// The result entry of the kind among the kinds that have a class of their own; null for another kind.
template <int... Kinds>
std::unique_ptr<EffectHandler> MakeResultEntry(std::int32_t kind,
                                               std::integer_sequence<int, Kinds...> /*kinds*/) {
    // The fold turns a run-time number into a template argument: it compares the kind with every
    // number in the list and builds the class of the one that matches. With no match the pointer
    // stays null, which tells CreateResultEntry to go on to its default.
    std::unique_ptr<EffectHandler> entry;
    ((kind == Kinds ? (void)(entry = std::make_unique<ResultEntryOfKind<Kinds>>()) : void()), ...);
    return entry;
}

}  // namespace

// The items that turn a kind 609 command into an attack on the actor's own unit. Each id here also
// needs an entry in RiderKindByItem, because CreateForKind reads that map with at() after testing
// only this set.
const std::set<std::int32_t>& BattleActionTaskFactory::RiderItemIds() {
    static const std::set<std::int32_t> ids{79, 80, 81, 82};
    return ids;
}

// Items 79 and 81 give 5, items 80 and 82 give 6; the value ends up in the party unit's
// displayValueB.
const std::map<std::int32_t, std::int32_t>& BattleActionTaskFactory::RiderKindByItem() {
    static const std::map<std::int32_t, std::int32_t> kinds{{79, 5}, {80, 6}, {81, 5}, {82, 6}};
    return kinds;
}

// The returned reference is writable, so this is also how the text is set. ApplyWeaponEffectRule
// looks for it anywhere inside the item's name key, and an empty text turns that rule off.
std::string& BattleActionTaskFactory::SpecialWeaponText() {
    static std::string text;
    return text;
}

std::string& BattleActionTaskFactory::MoneyCommandKey() {
    static std::string key;
    // The reset empties the string but keeps the object, so references handed out earlier stay
    // valid. The lambda needs no capture because the key has static storage.
    ENG_REGISTER_STATIC_RESET([] { key.clear(); });
    return key;
}

// Builds the attack that a foe under condition 601 makes in place of its refused command. The
// target is a random live unit of the party, or of the enemy side when the actor holds condition
// 515; nothing excludes the actor itself from that second pool. Null means that the chosen side
// has no live unit.
std::shared_ptr<BattleAction> BattleActionTaskFactory::BuildForcedAction(BattleUnit& actor,
                                                                         std::int32_t kind) {
    constexpr std::int32_t kTurnedCondition = 515;
    BattleUnitRoster& roster = BattleManager::Instance().GetRoster();
    const auto& side = HasCondition(&actor, kTurnedCondition) ? roster.EnemyUnits() : roster.PartyUnits();
    std::vector<BattleUnit*> candidates;
    std::copy_if(side.begin(), side.end(), std::back_inserter(candidates), IsLiveTarget);
    if (candidates.empty())
        return nullptr;
    // The list is known to be non-empty here, so there is at least one index to draw. The drawn
    // number is used as an index without a further check.
    BattleUnit* target =
        candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))];
    // A missing record is a data error and throws. Returning null would not do, because the caller
    // takes null to mean that there is nobody to attack.
    const AbilityRecord* command = RecordLookup::Find<AbilityRecord>(kForcedCommand);
    if (command == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleActionTaskFactory::BuildForcedAction: no command record {}", kForcedCommand));
    const BattleAction::CommandList commands{command};
    return std::make_shared<BattleAction>(&actor, BattleAction::UnitList{target},
                                          RecordLookup::Find<CommandRecord>(kForcedSource), &commands, kind,
                                          0, 0, 0, 1, false);
}

// The money an actor can still spend on this turn's command. A foe has its own remaining sum; for
// others, what the battle has spent so far is subtracted from the player's money. With 500 held
// and 450 spent the result is 50, and with all 500 spent it is 0, which Create refuses.
std::int32_t BattleActionTaskFactory::AvailableMoney(const BattleUnit& actor) {
    if (const auto* foe = dynamic_cast<const EnemyBattleUnit*>(&actor))
        return foe->GetRemainingMoney();
    return UserDataManager::Instance().GetMoney() - BattleManager::Instance().GetMoneySpent();
}

// Only a link across the two sides counts as a partner. A unit linked to one of its own side gets
// null, and Create then leaves the action with its actor.
BattleUnit* BattleActionTaskFactory::FindLinkedPartner(const BattleUnit& actor) {
    BattleUnit* linked = actor.GetLinkedUnit();
    if (linked == nullptr || linked->IsPartyUnit() == actor.IsPartyUnit())
        return nullptr;
    return linked;
}

BattleActionTaskFactory::BattleActionTaskFactory() {
    // The battle's start selects a fresh factory: no chain of an earlier battle goes on.
    ChainStrikeTask::ResetChain();
}

// Picks the task by the command's kind; the first matching test wins, so a kind placed in two
// tests would only reach the earlier one. It is more than a lookup: kinds 16 and 609 can also
// change the action or the actor's unit. The result is not null, since a kind that matches nothing
// falls back to the last line.
std::unique_ptr<BattleTaskBase> BattleActionTaskFactory::CreateForKind(BattleAction& action,
                                                                       std::int32_t kind, bool hasKind) {
    const MasterRecord* command = action.GetFirstCommand();
    // Without a command the action is an item use or a bare effect, and the used items decide
    // which; the kind passed in means nothing in that case.
    if (!hasKind)
        return action.usedItems != nullptr && !action.usedItems->empty() ? Make<ItemCommandTask>()
                                                                         : Make<EffectSequenceTask>();
    const std::int32_t commandId = command == nullptr ? 0 : command->GetInt(kBattleActionTaskFactoryIdColumn);
    // Command 141 picks its target by roulette only while the action's chainFlag is clear; with
    // the flag set it is played as an ordinary strike.
    if (IsIn(kind, {1, 2, 13, 504}))
        return commandId == 141 && !action.chainFlag ? Make<RouletteTargetTask>() : Make<StrikeCommandTask>();
    if (kind == 3)
        return Make<CommandTaskKind3>();
    // Grade 3 comes from ApplyWeaponEffectRule, so that rule must have run on the action before
    // this point. Kind 633 is the replayed form of kind 4 and follows the same choice.
    if (IsIn(kind, {4, 633}))
        return action.weaponRule == 3 ? Make<ItemThrowTask>() : Make<AttackTask>();
    if (IsIn(kind, {5, 6, 7, 8, 26, 36}))
        return Make<EffectSequenceTask>();
    if (kind == 9)
        return Make<PartyFadeTask>();
    if (IsIn(kind, {10,  19,  20,  21,  23,  24,  25,  31,  32,  602, 604, 607,
                    610, 612, 613, 614, 615, 616, 617, 618, 621, 623, 625, 626}))
        return Make<GenericCommandTask>();
    if (IsIn(kind, {11, 17}))
        return Make<CommandTaskKind11>();
    if (kind == 14)
        return Make<CommandTaskKind14>();
    if (kind == 15)
        return Make<Command15Task>();
    if (kind == 16)
        return CreateChainTask(action);
    if (kind == 18)
        return Make<CommandTaskKind18>();
    if (kind == 22)
        return Make<PartyGroupTask>();
    if (kind == 28)
        return Make<Command28Task>();
    if (kind == 29)
        return Make<Command29Task>();
    if (kind == 30)
        return Make<CommandTaskKind30>();
    if (kind == 33)
        return Make<CommandTaskKind33>();
    if (IsIn(kind, {34, 35, 37}))
        return Make<Command34Task>();
    if (kind == 601)
        return Make<ComboCommandTask>();
    if (IsIn(kind, {603, 605, 606, 629, 630, 631, 632, 634, 635, 636, 638}))
        return Make<SpecialKindTask>();
    if (kind == 608)
        return Make<Command608Task>();
    if (kind == 609) {
        // The rider rule: a party actor using one of the rider items rides on its own unit.
        const OwnedItem* item = action.GetFirstItem();
        // The cast gives null for a foe and for a missing actor, and both then fall to the item
        // throw below.
        auto* party = dynamic_cast<PartyBattleUnit*>(action.actor);
        if (party != nullptr && item != nullptr && RiderItemIds().contains(item->GetId())) {
            // The unit keeps the item and its mapped kind for display: with item 80, displayValueA
            // becomes 80 and displayValueB becomes 6. These values are written while the task is
            // chosen, before any later check can replace the task.
            party->displayValueA = item->GetId();
            party->displayValueB = RiderKindByItem().at(item->GetId());
            BattleManager::Instance().GetUnitManager().FindUnitForRecord(party->GetCharacter());
            return Make<AttackTask>();
        }
        return Make<ItemThrowTask>();
    }
    if (kind == 611)
        return Make<Command611Task>();
    if (kind == 619)
        return Make<JumpOutTask>();
    if (kind == 620)
        return Make<CommandTaskKind620>();
    // Kind 622 is shared by several commands, and only command 200 has a task of its own.
    if (kind == 622)
        return commandId == 200 ? Make<PartnerLeapTask>() : Make<GenericCommandTask>();
    if (kind == 628)
        return Make<NoTargetTask>();
    if (kind == 637)
        return Make<VariantSixTask>();
    if (kind == kMotionSequenceKind)
        return Make<MotionSequenceTask>();
    // This kind is tested after the literal ones, so its constant must stay clear of every number
    // tested above, or the repeated strike could not be reached.
    if (kind == RepeatedStrikeTask::kCommandKind)
        return Make<RepeatedStrikeTask>();
    // A kind without a test of its own ends here and is treated like an action without a command,
    // so a new kind in the data plays something even before it has a task.
    return action.usedItems != nullptr && !action.usedItems->empty() ? Make<ItemCommandTask>()
                                                                     : Make<EffectSequenceTask>();
}

// Chooses the task of a kind 16 command. A foe gets its own chain task at once, while a party
// member needs a live unit on the side it would strike. If there is none, the action itself is
// turned into a no-target message aimed at the actor.
std::unique_ptr<BattleTaskBase> BattleActionTaskFactory::CreateChainTask(BattleAction& action) {
    constexpr std::int32_t kNoTargetMessage = 348;
    BattleUnit* actor = action.actor;
    if (actor == nullptr)
        throw eng::NullReferenceException(
            "BattleActionTaskFactory::CreateChainTask: the action has no actor");
    if (!actor->IsPartyUnit())
        return Make<ChainEnemyTask>();
    BattleUnitRoster& roster = BattleManager::Instance().GetRoster();
    BattleUnit* candidate = nullptr;
    if (!action.targets.empty()) {
        candidate = action.targets.front();
    } else {
        // With no target given, the first unit of the opposing side stands in, and the actor's
        // swapped sides are respected. An empty side gives null and leads to the no-target ending.
        const auto& side = BattleUtility::IsSideSwapped(actor) ? roster.PartyUnits() : roster.EnemyUnits();
        candidate = side.empty() ? nullptr : side.front();
    }
    const bool enemyCandidate = candidate != nullptr && !candidate->IsPartyUnit();
    const auto& pool = enemyCandidate ? roster.EnemyUnits() : roster.PartyUnits();
    // The candidate only decides which side is searched and need not be live itself. If the first
    // target has fallen but another unit of its side still stands, the chain goes ahead.
    if (candidate != nullptr && std::any_of(pool.begin(), pool.end(), IsLiveTarget))
        return Make<ChainStrikeTask>();
    // The message and the new target are set before the rules' OnNoTarget receives the action, so
    // that hook already sees the final state. The gauge is emptied although no strike is played:
    // the turn is used up.
    action.messageId = kNoTargetMessage;
    action.SetTarget(actor);
    BattleManager::Instance().GetActionQueue().CancelActionsOf(actor, false);
    EmptyGauge(*actor);
    BattleRules::Current().OnNoTarget(action);
    return Make<NoTargetTask>();
}

namespace {

// A command the variant refuses: a foe's is replaced by the command the battle's replacement table names,
// used on itself; otherwise (and for a party member's) the refusal notice.
std::unique_ptr<BattleTaskBase> ReplaceRefusedCommand(BattleAction& action) {
    // Handles a command that the variant's rules do not allow, and may change the action's
    // commands and target. A missing actor or command also ends in the refusal notice, because
    // there is then nothing to look up in the replacement table.
    const MasterRecord* command = action.GetFirstCommand();
    if (action.actor == nullptr || action.actor->IsPartyUnit() || command == nullptr)
        return Make<NoticeTask>(NoticeTask::kRefusalText);
    const std::optional<std::int32_t> replacement = BattleManager::Instance().GetBattleData().FindReplacement(
        command->GetInt(kBattleActionTaskFactoryIdColumn));
    if (!replacement)
        return Make<NoticeTask>(NoticeTask::kRefusalText);
    // The table named a replacement, so a missing record is broken data and throws, with both ids
    // in the message to find the faulty entry.
    const AbilityRecord* record = RecordLookup::Find<AbilityRecord>(*replacement);
    if (record == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleActionTaskFactory: no command record {} replaces command {}", *replacement,
                        command->GetInt(kBattleActionTaskFactoryIdColumn)));
    // The command list is replaced as a whole, since it is shared. Command34Task is then used
    // directly: the replacement's own kind is not looked up, so table entries must suit that task.
    action.commands = std::make_shared<BattleAction::CommandList>(BattleAction::CommandList{record});
    action.SetTarget(action.actor);
    return Make<Command34Task>();
}

// The variant's hooks on the action and the task chosen for it: an ordinary action (kind 0 or 12, or a party
// command of mode 0) that one of the variant's two tests accepts is adjusted; an action the variant does not
// want to adjust gets its plain hook in modes 12 and 2, and so does a forced action of mode 12.
void AskVariantToAdjust(BattleAction& action, const BattleTaskBase& task) {
    constexpr std::int32_t kChainedMode = 12;
    constexpr std::int32_t kSecondMode = 2;
    const BattleRules& rules = BattleRules::Current();
    // The wish to adjust is asked first, and the two tests run only if it is there. An action that
    // is wanted but is not ordinary, or fails both tests, gets neither the adjustment nor the
    // plain hook of the branch below.
    if (rules.WantsToAdjust(action, task)) {
        const bool testA = rules.AdjustTestA(action);
        const bool testB = rules.AdjustTestB(action);
        const bool ordinary =
            action.kind == 0 || action.kind == 12 || (action.kind == 1 && action.modeValue == 0);
        if (ordinary && (testA || testB)) {
            // The adjustment is computed from the action before it is applied, and both test
            // results go along so that the variant can tell which of them accepted. AfterAdjust
            // closes the sequence and must stay last.
            rules.ApplyAdjustment(action, rules.ComputeAdjustment(action, task), testA, testB);
            rules.AfterAdjust();
        }
    } else if (action.modeValue == kChainedMode || action.modeValue == kSecondMode) {
        rules.OnUnadjustedAction();
    }
    // This test stands outside the branches above, so a forced action of mode 12 gets the plain
    // hook even when the variant wanted to adjust it.
    if (action.forced && action.modeValue == kChainedMode)
        rules.OnUnadjustedAction();
}

}  // namespace

// Tells whether a unit with condition 612 steps in on this action. The party is searched before
// the foes, and the first behaviour found with that condition gives the answer for the whole
// battle: if it names no intercepting unit, no later one is asked.
bool BattleActionTaskFactory::IsIntercepted(const BattleAction& action) {
    const BattleManager& battle = BattleManager::Instance();
    const std::vector<BattleUnit*> party = battle.GetPartyUnits();
    const std::vector<BattleUnit*> foes = battle.GetEnemyUnits();
    for (const auto* side : {&party, &foes})
        for (const BattleUnit* unit : *side) {
            if (unit == nullptr)
                continue;
            for (const auto& behaviour : unit->GetConditionBehaviours())
                if (behaviour != nullptr &&
                    behaviour->GetConditionId() == ConditionBehaviour612::kConditionId)
                    return !behaviour->GetInterceptingUnits(action).empty();
        }
    return false;
}

// Returns the task that will play the action, already bound to it, and may rewrite the action on
// the way. Each check below can replace the task chosen before it, so a new rule has to be placed
// with care: too early and a later check may overrule it, too late and it hides a refusal.
std::unique_ptr<BattleTaskBase> BattleActionTaskFactory::Create(BattleAction& action) {
    constexpr std::int32_t kForcingCondition = 601;
    constexpr std::int32_t kInterceptedCommand = 78;
    constexpr std::int32_t kInterceptMessage = 349;
    // Has to come first, since the kind and the throw column below are read from whatever command
    // this rule leaves in the action.
    ApplyWeaponSpellRule(action);
    const MasterRecord* command = action.GetFirstCommand();
    const bool hasKind = command != nullptr;
    std::int32_t kind = hasKind ? command->GetInt(kBattleActionTaskFactoryKindColumn) : 0;
    const std::int32_t throwValue = hasKind ? command->GetInt(kThrowColumn) : 0;
    // Changes only the action's weapon grade and not its commands, so the values read above stay
    // right. It must still precede CreateForKind, which reads the grade.
    ApplyWeaponEffectRule(action);
    if (IsIntercepted(action)) {
        // The flag outlives this method: CreateEffectEntry reads it from the queue's current
        // action and then gives plain entries for every effect. The message is set for command 78
        // alone.
        action.intercepted = true;
        if (hasKind && command->GetInt(kBattleActionTaskFactoryIdColumn) == kInterceptedCommand)
            action.messageId = kInterceptMessage;
    }
    // Only the local kind is remapped. The record keeps its own kind, and the later checks read
    // that one: for a replayed command of kind 1, kind is 630 here while commandKind below is 1.
    if (action.modeValue == kReplayed && hasKind)
        kind = RemapReplayedKind(kind);

    // The throw column outranks the kind: a command that holds one of the thrown object values is
    // played as an item throw, and CreateForKind with its side effects is not called.
    std::unique_ptr<BattleTaskBase> task = ItemThrowTask::ThrownObjectValues().contains(throwValue)
                                               ? Make<ItemThrowTask>()
                                               : CreateForKind(action, kind, hasKind);

    BattleUnit* actor = action.actor;
    // Replaces the task of a replayed action whose actor has condition 12. This is not final, as
    // the checks further down can still put another task in its place.
    if (HasCondition(actor, 12) && action.modeValue == kReplayed)
        task = Make<NoticeTask>();

    // The control rule: the actor's linked unit of the other side acts in its place. Without such a unit
    // the actor keeps the action.
    command = action.GetFirstCommand();
    const std::int32_t commandKind =
        command == nullptr ? 0 : command->GetInt(kBattleActionTaskFactoryKindColumn);
    // Commands of kinds 6 and 16 stay with the actor even under condition 501. For kind 16 the
    // chain task was already chosen above with this actor in mind.
    if (actor != nullptr && HasCondition(actor, 501) &&
        (command == nullptr || (commandKind != 6 && commandKind != 16)))
        if (BattleUnit* partner = FindLinkedPartner(*actor)) {
            // Both the action's actor and the local one change, so all checks from here on judge
            // the partner. The gauge that is emptied belongs to the original actor, which is why
            // that call comes before the local pointer moves on.
            action.actor = partner;
            action.controlled = true;
            EmptyGauge(*actor);
            actor = partner;
        }

    // The variant sees the task chosen so far, with the partner already in place. The panel and
    // notice replacements come later, so the task it is shown may not be the one that plays.
    AskVariantToAdjust(action, *task);

    // Source 1 means that the command itself names the effect definition in its column; otherwise
    // the first used item does. A missing command or item gives 0, which HasPanelEffect takes as
    // no definition.
    const std::int32_t definition =
        action.commandSource == 1
            ? (command == nullptr ? 0 : command->GetInt(kEffectDefinitionColumn))
            : (action.GetFirstItem() == nullptr ? 0 : action.GetFirstItem()->GetExtraId());
    if (HasPanelEffect(definition))
        task = Make<PanelEffectSequenceTask>();

    // The command check.
    if (actor != nullptr) {
        // An action without a command passes this test, for there is nothing to forbid. The
        // queue's current action is passed along so that the check can take it into account.
        const bool allowed =
            command == nullptr ||
            BattleUtility::CanExecuteCommand(action.GetActorParameter(), command, action.sourceRecord,
                                             BattleManager::Instance().GetActionQueue().GetCurrentAction());
        // A forced action is let through even when its command is not allowed, but it still has to
        // pass CanRunAction like the others.
        if (allowed || action.forced) {
            if (!BattleUtility::CanRunAction(action, true)) {
                // The order of these cases picks the text: no command gives the plain notice, then
                // the variant's refusal is tried for source 1, and only then comes the general
                // notice, where kind 615 has its own wording. The variant's refusal is thus looked
                // at only for an action that cannot run anyway.
                if (command == nullptr)
                    task = Make<NoticeTask>();
                else if (action.commandSource == 1 && !BattleRules::Current().AllowsCommand(actor, command))
                    task = ReplaceRefusedCommand(action);
                else
                    task = Make<NoticeTask>(commandKind == 615 ? NoticeTask::kKind615Text
                                                               : NoticeTask::kDefaultText);
            }
        } else if (!actor->IsPartyUnit() && BattleUtility::CheckActionCommand(&action) &&
                   HasCondition(actor, kForcingCondition) && commandKind != 34 && commandKind != 35) {
            // A foe held by condition 601 is made to attack in place of the command it may not use.
            BattleUnit* onlyTarget = action.targets.size() == 1 ? action.targets.front() : nullptr;
            // The action's own kind is carried over into the forced attack. Null means that nobody
            // is left to attack, and the foe then only shows the notice.
            if (std::shared_ptr<BattleAction> forced = BuildForcedAction(*actor, action.kind)) {
                // Under condition 515 a foe that was aiming at a single unit of its own side keeps
                // that target over the random one. The old target was read before this point
                // because the assignment below overwrites the action's target list.
                if (HasCondition(actor, 515) && onlyTarget != nullptr && !onlyTarget->IsPartyUnit())
                    forced->SetTarget(onlyTarget);
                // The queue's current action becomes the forced one: it is rewritten in place, so that the
                // queue and its caller go on with the same object.
                action = *forced;
                // The rewritten action carries other commands, so the local pointer is read again
                // for the target check below. AttackTask is set directly, without going through
                // the kinds.
                command = action.GetFirstCommand();
                task = Make<AttackTask>();
            } else {
                task = Make<NoticeTask>();
            }
        } else {
            task = Make<NoticeTask>();
        }
    }

    // The target check.
    if (command != nullptr && actor != nullptr && !action.targets.empty()) {
        // Asks whether anyone on the targeted side can still be hit, not whether the chosen
        // targets can. With the first target fallen and another unit of its side live, the task
        // stays. Actions without targets, command or actor skip this check.
        BattleUnitRoster& roster = BattleManager::Instance().GetRoster();
        std::vector<BattleUnit*> candidates;
        if (action.targetType == BattleAction::kBothSides) {
            candidates = roster.PartyUnits();
            candidates.insert(candidates.end(), roster.EnemyUnits().begin(), roster.EnemyUnits().end());
        } else {
            // The first target stands for the whole list: its side alone is searched unless the
            // action aims at both sides.
            candidates = BattleUtility::IsNotPartyUnit(action.targets.front()) ? roster.EnemyUnits()
                                                                               : roster.PartyUnits();
        }
        const bool anyCandidate = std::any_of(candidates.begin(), candidates.end(), IsLiveTarget);
        // The money command needs at least 1 to spend. The test is made only while a live target
        // exists; with none, the block below decides.
        if (anyCandidate && !MoneyCommandKey().empty() && command->GetString(0) == MoneyCommandKey() &&
            AvailableMoney(*actor) < 1)
            task = Make<NoticeTask>(NoticeTask::kNoFundsText);
        if (!anyCandidate) {
            // There may be no run context, and then no command is free. The empty list is a named
            // local so that the reference below has something to bind to that lives as long as it
            // does.
            const RunContext* context = SharedContext::GetCurrent();
            const std::vector<std::int32_t> none;
            const auto& free = context == nullptr ? none : context->battle.freeCommandIds;
            // A command on the context's free list may be played even when the side has no live
            // unit left.
            const bool freeCommand =
                std::find(free.begin(), free.end(), command->GetInt(kBattleActionTaskFactoryIdColumn)) !=
                free.end();
            // A kind 6 action aimed first at its own actor, who holds condition 5, is also kept
            // when the side has no live unit.
            const bool selfReflected =
                action.kind == 6 && action.targets.front() == actor && HasCondition(actor, 5);
            // Kind 16 is left out because CreateChainTask has already looked for live units on
            // behalf of a party actor, and the plain notice would replace its no-target task and
            // message.
            if (!freeCommand && !selfReflected && commandKind != 16)
                task = Make<NoticeTask>();
        }
    }

    // Done once, at the end, because only now is the task settled; tasks dropped along the way
    // were not given the action. It is passed by address, so the task works on the caller's object
    // with all the changes made above.
    task->SetAction(&action);
    // One line per action: which task plays it.
    const MasterRecord* played = action.GetFirstCommand();
    // Names the final actor and command, which may be the partner and a replacement, not what was
    // queued. Command 0 in the log means that the action has no command.
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Battle: {} plays command {} through {}", BattleCommandFlow::DescribeUnit(actor),
                    played == nullptr ? 0 : played->GetId(), task->GetTaskName()));
    return task;
}

// Maps an effect kind to the object that applies or shows its result. The result depends on more
// than the kind: while the queue's current action is intercepted, every kind gets the plain entry,
// even those that otherwise have none.
std::unique_ptr<ActionResultHandler> BattleActionTaskFactory::CreateEffectEntry(std::int32_t kind) {
    const BattleAction* current = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    if (current != nullptr && current->intercepted)
        return std::make_unique<PlainEffectEntry>();
    // Some labels are plain numbers and others are constants of the classes. Two equal labels do
    // not compile, so a clash between a new number and a class's constant shows up at once.
    switch (kind) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 9:
        case 27:
        case 30:
        case 33:
        case 36:
        case 56:
            return std::make_unique<PlainEffectEntry>();
        case HookResultApplier::kKind:
            return std::make_unique<HookResultApplier>();
        case HpCostResultApplier::kKind:
            return std::make_unique<HpCostResultApplier>();
        case LoggedHpCostResultApplier::kKind:
            return std::make_unique<LoggedHpCostResultApplier>();
        case MissOnlyDisplayResultApplier::kKind:
            return std::make_unique<MissOnlyDisplayResultApplier>();
        case 6:
        case 7:
            return std::make_unique<FollowUpResultApplier>();
        case 11:
            // One template serves several kinds here, with the kind as its argument, so the number
            // in the angle brackets must match the case label.
            return std::make_unique<StandardEntryOfKind<11>>();
        case 12:
            return std::make_unique<BonusDamageResultApplier>();
        case DrainResultApplier::kKind:
            return std::make_unique<DrainResultApplier>();
        case 15:
            return std::make_unique<SummonResultApplier>();
        case EscapeResultApplier::kKind:
            return std::make_unique<EscapeResultApplier>();
        case HealDisplayResultApplier::kKind:
            return std::make_unique<HealDisplayResultApplier>();
        case ConditionGuardResultApplier::kKind:
            return std::make_unique<ConditionGuardResultApplier>();
        case ConditionQueryGuardResultApplier::kKind:
            return std::make_unique<ConditionQueryGuardResultApplier>();
        case FixedConditionResultApplier::kKind:
            return std::make_unique<FixedConditionResultApplier>();
        case 19:
        case 38:
            return std::make_unique<RandomCommandResultApplier>();
        case EquipmentAppliersResultApplier::kKind:
            return std::make_unique<EquipmentAppliersResultApplier>();
        case ExtraValueResultApplier::kKind:
            return std::make_unique<ExtraValueResultApplier>();
        case 21:
        case 22:
            return std::make_unique<ReplayResultApplier>();
        case 23:
            return std::make_unique<StandardEntryOfKind<23>>();
        case 25:
        case 26:
            return std::make_unique<ModifierAResultApplier>();
        case FormationChangeResultApplier::kKind:
            return std::make_unique<FormationChangeResultApplier>();
        case ConditionReleaseResultApplier::kKind:
            return std::make_unique<ConditionReleaseResultApplier>();
        case ImmediateCommandResultApplier::kKind:
            return std::make_unique<ImmediateCommandResultApplier>();
        case FlankResultApplier::kKind:
            return std::make_unique<FlankResultApplier>();
        case RowChangeResultApplier::kKind:
            return std::make_unique<RowChangeResultApplier>();
        case 46:
            return std::make_unique<AttackResultApplier>();
        case InventoryItemResultApplier::kKind:
            return std::make_unique<InventoryItemResultApplier>();
        case TargetInfoResultApplier::kKind:
            return std::make_unique<TargetInfoResultApplier>();
        case StealResultApplier::kKind:
            return std::make_unique<StealResultApplier>();
        case MusicChangeResultApplier::kKind:
            return std::make_unique<MusicChangeResultApplier>();
        case CommandSwapResultApplier::kKind:
            return std::make_unique<CommandSwapResultApplier>();
        case RepeatResultApplier::kKind:
            return std::make_unique<RepeatResultApplier>();
        case LookChangeResultApplier::kKind:
            return std::make_unique<LookChangeResultApplier>();
        case TransformResultApplier::kKind:
            return std::make_unique<TransformResultApplier>();
        case 60:
        case 61:
        case 62:
        case 67:
        case 75:
            // These kinds deliberately differ from the default: they yield null, so callers have
            // to test the result before using it.
            return nullptr;
        case 70:
            return std::make_unique<GroupSummonResultApplier>();
        case 71:
            return std::make_unique<TargetTypeGroupResultApplier>();
        default:
            return std::make_unique<DefaultEffectEntry>();
    }
}

// Finds the handler class for a kind, or null if the kind has none. Null is no error here:
// CreateResultEntry takes it as the sign to look for a result entry instead. The handler does not
// know its kind yet, as the caller sets it afterwards.
std::unique_ptr<EffectHandler> BattleActionTaskFactory::CreateHandlerOfKind(std::int32_t kind) {
    switch (kind) {
        case 1:
            return std::make_unique<RecoveryHandler>();
        case MpRestoreEffectHandler::kKind:
            // An item's MP restore, in battle as outside it (Mana Draught).
            return std::make_unique<MpRestoreEffectHandler>();
        case SavedConditionEffect::kCuringKind:
            // An item's cure of condition record A, in battle as outside it (Clearwater's poison cure).
            return std::make_unique<ConditionRemovalEffectHandler>();
        case ReviveEffectHandler::kKind:
            // An item's revival of the fallen, in battle as outside it (Smelling Salts).
            return std::make_unique<ReviveEffectHandler>();
        case 6:
            return std::make_unique<DrainEffectHandler>();
        case 7:
            return std::make_unique<ConditionEffectHandler>();
        case HpRestoreEffectHandler::kKind:
            // An item's fixed HP restore, what its restoring kind gives outside battle (Herb Tonic).
            return std::make_unique<HpRestoreEffectHandler>();
        case 9:
            return std::make_unique<FixedDamageEffectHandler>();
        case 10:
            return std::make_unique<ConditionGroupEffectHandler>();
        case 11:
            return std::make_unique<BoostedHitEffectHandler>();
        case ConditionCureEffectHandler::kKind:
            return std::make_unique<ConditionCureEffectHandler>();
        case 13:
            return std::make_unique<FixedRecoveryEffectHandler>();
        case 14:
            return std::make_unique<ValueMapAHandler>();
        case 18:
            return std::make_unique<ValueMapBHandler>();
        case 21:
            return std::make_unique<CappedDrainEffectHandler>();
        case 22:
            return std::make_unique<PlainHitEffectHandler>();
        case 23:
            return std::make_unique<ConditionOrDamageEffectHandler>();
        case 24:
            return std::make_unique<AccumulateHandler>();
        case 25:
            return std::make_unique<ConditionalParameterEffectHandler>();
        case 26:
            return std::make_unique<ParameterChangeEffectHandler>();
        case 27:
            return std::make_unique<HpChangeEffectHandler>();
        case 28:
            return std::make_unique<ValueRowsHandler>();
        case 29:
            return std::make_unique<SetHpEffectHandler>();
        case 30:
            return std::make_unique<BattleEndEffectHandler>();
        case 31:
            return std::make_unique<FlaggedRecoveryHandler>();
        case 32:
            return std::make_unique<RandomPartyConditionEffectHandler>();
        case 33:
            return std::make_unique<ConditionGroupOrDamageEffectHandler>();
        case 34:
            return std::make_unique<HpMpSwapHandler>();
        case 35:
            return std::make_unique<FlagRowsHandler>();
        case 36:
            return std::make_unique<AddParameterEffectHandler>();
        case 39:
            return std::make_unique<ParameterRowsHandler>();
        case 42:
            return std::make_unique<RandomParameterEffectHandler>();
        case 46:
            return std::make_unique<DamageConditionHandler>();
        case 47:
            return std::make_unique<PercentParameterRowsHandler>();
        case 51:
            return std::make_unique<SpreadingConditionHandler>();
        case 52:
            return std::make_unique<CappedRecoveryHandler>();
        case 55:
            return std::make_unique<LevelGatedConditionHandler>();
        case 56:
            return std::make_unique<ConditionCureHandler>();
        case 63:
            return std::make_unique<ConditionGroupIfHeldEffectHandler>();
        case ConditionSwapEffectHandler::kKind:
            return std::make_unique<ConditionSwapEffectHandler>();
        case 69:
            return std::make_unique<FixedValueDamageHandler>();
        default:
            return nullptr;
    }
}

// Looks in three places in turn: a real handler, then an entry class for the kind, then the
// default entry. The result is therefore not null, unlike that of CreateEffectEntry, and it has
// been told its kind on both ways out.
std::unique_ptr<EffectHandler> BattleActionTaskFactory::CreateResultEntry(std::int32_t kind) {
    if (std::unique_ptr<EffectHandler> handler = CreateHandlerOfKind(kind)) {
        handler->SetKind(kind);
        return handler;
    }
    using OwnClassKinds =
        std::integer_sequence<int, 1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 21, 22, 23, 25, 26, 27, 29, 30, 31,
                              32, 33, 34, 36, 38, 42, 43, 46, 49, 51, 52, 56, 63, 64, 65, 66, 69, 77, 78>;
    // Kinds 19, 50 and 71 share one entry class when no handler took them. The template argument
    // is then 19 for all three, so code that needs the real number must use the kind set below.
    std::unique_ptr<EffectHandler> entry = IsIn(kind, {19, 50, 71})
                                               ? std::make_unique<ResultEntryOfKind<19>>()
                                               : MakeResultEntry(kind, OwnClassKinds{});
    if (entry == nullptr)
        entry = std::make_unique<DefaultResultEntry>();
    // Needed above all for the shared and default entries, whose class alone does not tell which
    // kind they stand for.
    entry->SetKind(kind);
    return entry;
}

// Must run before the battle loop asks for its first task, since the loop reaches the factory only
// through the hook set here.
void BattleActionTaskFactory::Register() {
    VariantTypes<ActionTaskFactory>::Register<BattleActionTaskFactory>();
    // The hook looks the factory up on each call and captures nothing, so a factory selected
    // later, as at the start of a battle, is used without registering again.
    BattleLoopSeams::Current().createTask = [](BattleAction& action) {
        return ActionTaskFactoryRegistry::Instance().Get().Create(action);
    };
}

}  // namespace game
