/*
 * Drives a battle's turn step and takes in the actions that units submit. RunTurnStep lets free
 * units decide, moves ready actions into the action queue, runs the queue once, and then has the
 * battle system and the outcome judge follow up. TurnStepTick is a separate entry that advances
 * the party and the conditions while nothing plays. SubmitAction prepares an action, reserves its
 * item and hands it to the battle system or to the queue according to its kind. The steps share
 * their state through BattleManager; this code itself keeps just the static input flag.
 */
#include "game/battle/core/BattleCommandFlow.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleItemRules.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

bool& InputEnabled() {
    static bool enabled = true;
    // The static reset turns input back on, so a switch-off does not outlive it.
    ENG_REGISTER_STATIC_RESET([] { enabled = true; });
    return enabled;
}

constexpr int kKindColumn = 4;
constexpr int kStripColumn = 29;
// A command of this kind (int 4) keeps the action's source record when its commands are stripped.
constexpr std::int32_t kKeepsSourceKind = 623;
constexpr std::int32_t kVariantStripKind = 609;
constexpr std::int32_t kBattleCommandFlowVariant6 = 6;
// Given to the condition manager in place of a command kind when the action has no first command,
// or has just lost it.
constexpr std::int32_t kNoCommandCode = 11;
constexpr std::int32_t kStrippedSource = 2;
// The two command-id lists of the battle id tables (`table79` sets).
constexpr std::int32_t kMirroredCommandSetA = 19;
constexpr std::int32_t kMirroredCommandSetB = 20;

bool RoutesToTimeSystem(std::int32_t kind) {
    return kind == 0 || kind == 5 || kind == 8;
}

// Shares no kind with RoutesToTimeSystem, so the order in which SubmitAction tests the two does
// not matter.
bool RoutesToQueue(std::int32_t kind) {
    return kind == 1 || kind == 2 || kind == 3 || kind == 6 || kind == 9 || kind == 10 || kind == 11;
}

}  // namespace

bool BattleCommandFlow::IsInputEnabled() {
    return InputEnabled();
}

void BattleCommandFlow::SetInputEnabled(bool enabled) {
    InputEnabled() = enabled;
}

bool BattleCommandFlow::IsMirroredSpriteCommand(std::int32_t commandId) {
    for (std::int32_t set : {kMirroredCommandSetA, kMirroredCommandSetB}) {
        const auto ids = RuleDataTables::GetIdSet(set);
        if (std::find(ids.begin(), ids.end(), commandId) != ids.end())
            return true;
    }
    return false;
}

// --- the turn step
// ------------------------------------------------------------------------------------------

void BattleCommandFlow::RunTurnStep() {
    // The order matters: actions collected in the second step can reach the queue's update in the
    // same turn step, and the judge sees what that update did. An early return inside one step
    // does not skip the later ones.
    AdvanceUnits();
    QueueReadyActions();
    ExecuteQueue();
    FinishTurnStep();
    BattleManager::Instance().GetOutcomeJudge().Judge();
}

void BattleCommandFlow::AdvanceUnits() {
    if (!BattleLoopSeams::AllUnitsIdle())
        return;
    BattleManager& battle = BattleManager::Instance();
    BattleSystemBase& system = battle.RequireBattleSystem("BattleCommandFlow::AdvanceUnits");
    const std::vector<BattleUnit*> units = battle.GetAllUnits();
    // A null entry counts as not busy and so prevents this branch, while an empty unit list
    // satisfies all_of and takes it.
    if (std::all_of(units.begin(), units.end(),
                    [](const BattleUnit* unit) { return unit != nullptr && unit->IsBusy(); })) {
        system.OnAllUnitsBusy();
        return;
    }
    // Picked once before any controller is called, so a controller's reaction cannot change which
    // units the two passes below visit.
    std::vector<BattleUnit*> able;
    for (BattleUnit* unit : units)
        if (unit != nullptr && system.CanStartAction(*unit))
            able.push_back(unit);
    const BattleActionQueue& queue = battle.GetActionQueue();
    for (BattleUnit* unit : able)
        if (!queue.IsUnitActingOrCurrent(unit) && unit->GetController() != nullptr)
            unit->GetController()->OnTurnFree();
    // The queue is asked again here, not remembered from the first pass: a unit whose OnTurnFree
    // put an action in the queue is also told OnTurnActing in this same step.
    for (BattleUnit* unit : able)
        if (queue.IsUnitActingOrCurrent(unit) && unit->GetController() != nullptr)
            unit->GetController()->OnTurnActing();
}

void BattleCommandFlow::QueueReadyActions() {
    BattleManager& battle = BattleManager::Instance();
    // The system is not asked for ready actions while the queue is busy or a unit is still moving
    // on, so a new batch starts from an idle queue.
    if (battle.GetActionQueue().IsBusy() || !BattleLoopSeams::AllUnitsIdle())
        return;
    const auto ready =
        battle.RequireBattleSystem("BattleCommandFlow::QueueReadyActions").CollectReadyActions();
    if (!ready.empty())
        battle.GetActionQueue().EnqueueAll(ready);
}

void BattleCommandFlow::ExecuteQueue() {
    BattleManager& battle = BattleManager::Instance();
    // A unit whose motion controller has a motion change pending holds the facing and the queue.
    for (BattleUnit* unit : battle.GetAllUnits())
        if (unit != nullptr && unit->GetMotionControl() != nullptr &&
            unit->GetMotionControl()->GetPendingMotion() != 0)
            return;
    // Facing is settled before the update, so an action that starts in this update finds its units
    // already turned.
    ApplyFacing();
    battle.GetActionQueue().Update();
}

void BattleCommandFlow::FinishTurnStep() {
    BattleSystemBase& system =
        BattleManager::Instance().RequireBattleSystem("BattleCommandFlow::FinishTurnStep");
    system.OnTurnStep();
    system.TickIdle();
}

void BattleCommandFlow::ApplyFacing() {
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetAllUnits()) {
        // The flip below negates the current scale instead of setting a fixed sign, so it must run
        // only when the facing really changes.
        if (unit == nullptr || unit->GetFacing() == BattleUnit::kNoFacing ||
            unit->GetFacing() == unit->GetWantedFacing())
            continue;
        if (auto* view = dynamic_cast<eng::GameObject*>(unit->GetView().get())) {
            eng::Transform& transform = *view->transform();
            const eng::Vector3 scale = transform.localScale();
            transform.set_localScale({-scale.x, scale.y, scale.z});
            // Negating the child's x as well cancels the mirroring of its offset. With a parent
            // scale of 1 and a child at 0.3 the offset is 0.3; after both flips it is -1 * -0.3,
            // again 0.3, so the sprite is mirrored but stays on the same side.
            if (IsMirroredSpriteCommand(battle.GetActionQueue().GetCurrentCommandId()) &&
                transform.childCount() > 0) {
                eng::Transform& sprite = *transform.GetChild(0);
                const eng::Vector3 position = sprite.localPosition();
                sprite.set_localPosition({-position.x, position.y, position.z});
            }
        }
        // Recorded even when the view is no GameObject and nothing was flipped. Without this the
        // next call would flip the same unit back.
        unit->SetFacing(unit->GetWantedFacing());
    }
}

// --- ticks
// --------------------------------------------------------------------------------------------------

void BattleCommandFlow::TurnStepTick() {
    if (!BattleManager::Instance().GetActionQueue().IsBusy() && BattleLoopSeams::AllUnitsIdle())
        IdleTick();
}

void BattleCommandFlow::IdleTick() {
    // TickParty may return early when no menu host exists; the conditions are ticked regardless,
    // and the turn-step notice follows once all of them have ticked.
    ApplyFacing();
    TickParty();
    BattleConditionManager& conditions = BattleManager::Instance().GetConditionManager();
    conditions.TickAll();
    conditions.NotifyTurnStep();
}

void BattleCommandFlow::TickParty() {
    if (!BattleLoopSeams::MenuHostExists())
        return;
    // The menu check comes after the unit tick, so it judges the shown unit by the busy state that
    // the tick leaves behind.
    TickUnitManager();
    CloseMenuOfBusyUnit();
    BattleManager::Instance().RequireBattleSystem("BattleCommandFlow::TickParty").Refresh();
}

void BattleCommandFlow::TickUnitManager() {
    BattleManager::Instance().GetUnitManager().TickParty();
}

void BattleCommandFlow::CloseMenuOfBusyUnit() {
    BattleUnit* shown = BattleLoopSeams::MenuCurrentView();
    if (shown != nullptr && shown->IsBusy())
        BattleLoopSeams::MenuCloseMenu();
}

// Looks at the queue and the units alone; the flag behind IsInputEnabled is not part of the
// answer.
bool BattleCommandFlow::IsReadyForInput() const {
    return BattleManager::Instance().GetActionQueue().IsIdle() && BattleLoopSeams::AllUnitsIdle();
}

bool BattleCommandFlow::HasOutcome() const {
    return BattleManager::Instance().GetOutcomeJudge().GetOutcome() != 0;
}

// --- submission
// ---------------------------------------------------------------------------------------------

std::string BattleCommandFlow::DescribeUnit(const BattleUnit* unit) {
    const OwnedCharacter* character = unit != nullptr ? unit->GetCharacter() : nullptr;
    // A null unit, a unit outside the party and a party unit without a character all share this
    // wording, so log lines can be built for any actor.
    if (unit == nullptr || !unit->IsPartyUnit() || character == nullptr)
        return "a foe";
    return character->GetName().empty() ? fmt::format("character {}", character->GetId())
                                        : character->GetName();
}

void BattleCommandFlow::LogCancelled(const BattleAction& action, const char* line) {
    // The source record goes before the first command because it names the command even when the
    // command list has been emptied; with neither, the log shows 0.
    const MasterRecord* command =
        action.sourceRecord != nullptr ? action.sourceRecord : action.GetFirstCommand();
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: the {} action of {} (command {}) is cancelled", line,
                                      DescribeUnit(action.actor), command != nullptr ? command->GetId() : 0));
}

void BattleCommandFlow::SubmitAction(std::shared_ptr<BattleAction> action) {
    if (action == nullptr)
        throw eng::NullReferenceException("BattleCommandFlow::SubmitAction: the action is null");
    // Checked before an item is reserved or the action is recorded, so dropping it here leaves
    // nothing to undo. Null targets are passed over.
    if (std::any_of(action->targets.begin(), action->targets.end(),
                    [](const BattleUnit* target) { return target != nullptr && target->HasLostView(); })) {
        eng::Debug::LogWarning(
            "BattleCommandFlow::SubmitAction: a target's view is gone; the action is dropped");
        return;
    }
    BattleManager& battle = BattleManager::Instance();
    // The party's orders, one line each: what the player chose shows in the run's log.
    if (action->actor != nullptr && action->actor->IsPartyUnit()) {
        // Read before the stripping below, so the log names the command that was ordered even if
        // the action then loses it.
        const MasterRecord* command =
            action->sourceRecord != nullptr ? action->sourceRecord : action->GetFirstCommand();
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Battle: {} orders command {} on {} target{}", DescribeUnit(action->actor),
                        command != nullptr ? command->GetId() : 0, action->targets.size(),
                        action->targets.size() == 1 ? "" : "s"));
    }

    const MasterRecord* first = action->GetFirstCommand();
    const OwnedItem* firstItem = action->GetFirstItem();
    // True for a command whose int 29 is 0, or, in variant 6, for a command of kind 609 whose
    // first item has a kind-two detail. Both cases require a first command, which lets the block
    // below use it without a null test.
    const bool strips = (first != nullptr && first->GetInt(kStripColumn) == 0) ||
                        (ConfigManager::GetVariantId() == kBattleCommandFlowVariant6 && first != nullptr &&
                         first->GetInt(kKindColumn) == kVariantStripKind && firstItem != nullptr &&
                         firstItem->GetKindTwoDetail() != nullptr);
    if (strips) {
        if (first->GetInt(kKindColumn) != kKeepsSourceKind)
            action->ClearSourceRecord();
        // A new list is assigned instead of clearing the old one, so anything else that shares the
        // old list keeps its commands.
        action->commands = std::make_shared<BattleAction::CommandList>();
        action->commandSource = kStrippedSource;
        first = nullptr;
    }
    // Told after the stripping: a command with int 29 at 0 is reported as code 11, not as its own
    // kind.
    battle.GetConditionManager().OnPartyActionSubmitted(
        action->actor, first == nullptr ? kNoCommandCode : first->GetInt(kKindColumn));

    // The item is reserved only for an action that goes somewhere, so each reservation has exactly one
    // place that consumes it or gives it back.
    const std::int32_t kind = action->kind;
    const bool routed = RoutesToTimeSystem(kind) || RoutesToQueue(kind);
    OwnedItem* item = action->usedItems->empty() ? nullptr : action->usedItems->front().get();
    // Reserving takes the item out of the stock at once: a count of 3 becomes 2, and itemReserved
    // tells the queue that one is owed if the action is dropped unplayed. Items that are not
    // consumed and sub-actions take nothing.
    if (routed && item != nullptr && !BattleItemRules::IsNonConsumed(*item) && !action->isSubAction) {
        item->SetCount(item->GetCount() - 1);
        action->itemReserved = true;
    } else {
        // Cleared explicitly, since a flag left set would have the queue give back an item that
        // was not taken here.
        action->itemReserved = false;
    }
    // Must come before the routing, which moves the pointer away and leaves it null. For the same
    // reason the kind was copied earlier.
    battle.GetActionQueue().RecordPartyAction(action);

    if (RoutesToTimeSystem(kind))
        battle.RequireBattleSystem("BattleCommandFlow::SubmitAction").SubmitAction(std::move(action));
    else if (RoutesToQueue(kind))
        battle.GetActionQueue().Enqueue(std::move(action));
    else
        battle.AddLogLine("BattleCommandFlow::SubmitAction: an action of kind " + std::to_string(kind) +
                          " is not routed; it goes nowhere");
}

}  // namespace game
