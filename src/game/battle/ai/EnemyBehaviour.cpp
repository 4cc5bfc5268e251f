/*
 * Runs a foe's turn either through the event script of its slot or, when no script is running, by
 * rolling an ability from its monster record's pattern group. For a scripted foe, Act and the
 * battle events just raise pending flags; the choosing calls later submit commands and lower the
 * flags they have served. Both ways meet in BuildAction, which settles targets and confusion
 * before anything is queued. A scripted choice also leaves a weak link to its action, which is
 * polled for start and end.
 */
#include "game/battle/ai/EnemyBehaviour.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/PatternBehaviour.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/core/RandomUtil.h"
#include "game/core/WrapMath.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/script/ScriptException.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// The confusion rows: int 1 the confusion group (a monster record's int 64), int 2 a menu command id.
using ConfusionRecord = Table69Record;
constexpr int kConfusionGroupColumn = 64;
constexpr std::int32_t kScoreVariant = 6;

// Kept means that the unit's own hold flag is set or that the current run lists its subject id as
// exempt; without a run the flag decides alone.
bool IsKept(const BattleUnitStatus& status) {
    if (status.GetHoldFlag())
        return true;
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return false;
    const auto& ids = run->battle.holdExemptIds;
    return std::find(ids.begin(), ids.end(), status.GetSubjectId()) != ids.end();
}

}  // namespace

EnemyBehaviour::EnemyBehaviour() = default;

void EnemyBehaviour::SetHeldObject(std::shared_ptr<void> object) {
    // Raised even when the object given is null. Reset drops the object but does not lower this
    // flag.
    flagB_ = true;
    heldObject_ = std::move(object);
}

void EnemyBehaviour::Reset() {
    flagA_ = false;
    flagF_ = false;
    flagH_ = false;
    heldObject_ = nullptr;
}

bool EnemyBehaviour::IsHeldA() {
    BattleUnitStatus* status = RequireOwner("EnemyBehaviour::IsHeldA").GetParameters();
    for (const std::int32_t id : GetExtraConditionIds())
        if (status != nullptr && BattleUtility::HasCondition(status->Conditions(), id))
            return true;
    // Asking has an effect: when none of the extra conditions is found, flagD_ goes up. A unit
    // without a status ends here too.
    flagD_ = true;
    return false;
}

bool EnemyBehaviour::IsHeldB() {
    BattleUnitStatus* status = RequireOwner("EnemyBehaviour::IsHeldB").GetParameters();
    if (status == nullptr)
        throw eng::NullReferenceException("EnemyBehaviour::IsHeldB: the owner unit has no status");
    const bool disabled = status->IsDisabled();
    // A disabled unit does not count as fallen and standing, even with the fallen condition on it.
    const bool fallenAndStanding =
        !disabled && BattleUtility::HasCondition(status->Conditions(), kFallenCondition);
    const bool kept = IsKept(*status);
    // A unit that is neither disabled, fallen nor kept is not held, and flagC_ stays as it was.
    // This is a different false from the one at the end, which raises the flag.
    if (!fallenAndStanding && !kept && !disabled)
        return false;
    for (const std::int32_t id : GetBlockingConditionIds()) {
        // A condition does not block when it is the very reason the unit got this far: the fallen
        // one for a unit that is not disabled, the hidden one for a kept unit. If the unit is
        // disabled, a fallen condition among the blocking ids does block.
        if ((id == kFallenCondition && fallenAndStanding) || (id == kHiddenCondition && kept))
            continue;
        if (BattleUtility::HasCondition(status->Conditions(), id))
            return true;
    }
    flagC_ = true;
    return false;
}

bool EnemyBehaviour::IsWaitingOnQueue() const {
    // Without flagA_ the queue is not asked at all; with it, the foe waits while the queue has no
    // pending match.
    if (!flagA_)
        return false;
    return !BattleManager::Instance().GetActionQueue().HasPendingMatch();
}

// Brings the score to one below the value when it lags by 2 or more, and answers whether it did.
// With score 3, a value of 5 makes the score 4 and answers true; a value of 4 leaves 3 and answers
// false. In both cases flagG_ is true, as the score is still behind.
bool EnemyBehaviour::Synchronise(std::int32_t value) {
    flagG_ = score_ < value;
    // The difference is taken in 64 bits, as a large value less a negative score could overflow
    // 32. Past this check the value is at least 2 above the score, so value - 1 cannot overflow
    // either.
    if (static_cast<std::int64_t>(value) - score_ >= 2) {
        score_ = value - 1;
        return true;
    }
    return false;
}

bool EnemyBehaviour::SyncScore() {
    Synchronise(BattleScriptBridge::HostValueFor(RequireOwner("EnemyBehaviour::SyncScore")));
    // Answers the flag and not Synchronise's result, so a lag of just 1 counts as behind.
    return flagG_;
}

std::int32_t EnemyBehaviour::SyncScoreValue() {
    const std::int32_t value =
        BattleScriptBridge::HostValueFor(RequireOwner("EnemyBehaviour::SyncScoreValue"));
    // After a catch-up this is one less than the host's value, otherwise the host's value itself.
    // With score 3, a host value of 5 gives 4, and a host value of 4 gives 4 as well, though the
    // score then stays 3.
    return Synchronise(value) ? score_ : value;
}

void EnemyBehaviour::AddScore(std::int32_t amount, const BattleUnit* other) {
    // Without another unit the amount is added in any variant, and the toggle is not touched.
    if (other == nullptr) {
        score_ = WrapMath::Add(score_, amount);
        return;
    }
    if (ConfigManager::GetVariantId() != kScoreVariant)
        return;
    // With another unit, additions alternate. For an amount of 5, the first call adds 5 and sets
    // the toggle; the next one from a unit with the double-score record adds 10 and clears it.
    // Calls from other units in between add nothing and leave it set.
    if (!scoreToggle_) {
        score_ = WrapMath::Add(score_, amount);
        scoreToggle_ = true;
        return;
    }
    const MasterRecord* record = other->GetUnitRecord();
    if (record != nullptr && record->GetId() == kDoubleScoreRecord) {
        scoreToggle_ = false;
        score_ = WrapMath::Add(score_, WrapMath::Mul(2, amount));
    }
}

void EnemyBehaviour::Act() {
    if (IsScripted()) {
        // Called every frame while the foe may act and nothing of it is queued: one turn until it is served.
        if (!turnOpen_) {
            // turnOpen_ keeps the turn number from rising on each frame; it goes up again once
            // EndTurn has closed the turn.
            turnOpen_ = true;
            turnNumber_ = WrapMath::Add(turnNumber_, 1);
        }
        // Raised on each call, so a turn whose flags were cleared by ClearTriggers but which was
        // not served is offered again under the same number.
        turnPending_ = true;
        choicePending_ = true;
        return;
    }
    BattleUnit* owner = GetOwner();
    const MasterRecord* monster = owner == nullptr ? nullptr : owner->GetUnitRecord();
    // From here on the foe acts without a script. A pattern group of 0, a roll without a result, a
    // missing ability record or an empty target list all end the call with nothing submitted.
    if (monster == nullptr || monster->GetInt(PatternBehaviour::kPatternGroupColumn) == 0)
        return;
    const std::optional<std::int32_t> rolled =
        PatternChoice::RollPattern(monster->GetInt(PatternBehaviour::kPatternGroupColumn));
    const AbilityRecord* ability = rolled ? AiRecords::Ability(*rolled) : nullptr;
    if (ability == nullptr)
        return;
    const std::optional<UnitList> targets = PatternBehaviour::TargetsFor(*owner, *ability);
    if (!targets || targets->empty())
        return;
    if (ActionPtr action = BuildAction(ability->GetId(), &*targets, kTurnActionKind))
        SubmitAction(std::move(action));
}

AiBehaviourBase::ActionPtr EnemyBehaviour::BuildAction(std::int32_t abilityId, const UnitList* targets,
                                                       std::int32_t kind) {
    const AbilityRecord* ability = AiRecords::Ability(abilityId);
    if (ability == nullptr)
        return nullptr;
    BattleUnit& owner = RequireOwner("EnemyBehaviour::BuildAction");
    UnitList chosen;
    // The caller's targets count only while the owner is on its own side. A side-swapped owner has
    // its targets chosen anew, since the given ones were picked for the usual side.
    if (!BattleUtility::IsSideSwapped(&owner)) {
        chosen = targets != nullptr ? *targets : TargetsForCommand(ability);
    } else {
        // Being swapped does not change the ability by itself: that takes the confusion condition
        // and a drawn replacement; otherwise the requested ability is kept. It has to be settled
        // before the targets, which depend on it.
        if (BattleUtility::UnitHasConditionMatching(&owner, kConfusionCondition))
            if (const AbilityRecord* replacement = ChooseConfusedAbility())
                ability = replacement;
        chosen = TargetsForCommandConfused(ability);
    }
    BattleAction::CommandList commands{ability};
    auto action = std::make_shared<BattleAction>(&owner, chosen, nullptr, &commands, kind, 0, 0, 0, 1, false);
    // Covers an empty list from either branch, including an empty one handed in by the caller.
    if (action->targets.empty())
        action->SetTargets(BuildCommandTargets(action.get(), true, true));
    return action;
}

void EnemyBehaviour::SubmitCounterAction(std::int32_t abilityId, const UnitList* targets, std::int32_t kind) {
    ActionPtr action = BuildAction(abilityId, targets, kind);
    if (action == nullptr)
        return;
    // Set before the submit, which moves the action away.
    action->counter = true;
    SubmitAction(std::move(action));
}

void EnemyBehaviour::SubmitActionWith(std::int32_t abilityId, const UnitList* targets, std::int32_t kind,
                                      std::shared_ptr<void> object) {
    ActionPtr action = BuildAction(abilityId, targets, kind);
    if (action == nullptr)
        return;
    action->attachedObject = std::move(object);
    SubmitAction(std::move(action));
}

// Draws evenly over the matching rows, not over distinct commands: if the rows name commands 10,
// 10 and 12, command 10 comes up two times in three. Null tells BuildAction to keep the ability it
// has.
const AbilityRecord* EnemyBehaviour::ChooseConfusedAbility() {
    const BattleUnit* owner = GetOwner();
    const MasterRecord* monster = owner == nullptr ? nullptr : owner->GetUnitRecord();
    if (monster == nullptr || !MasterData::HasInstance())
        return nullptr;
    const std::int32_t group = monster->GetInt(kConfusionGroupColumn);
    if (group == 0)
        return nullptr;
    std::vector<const CommandRecord*> commands;
    if (const RecordDictionary<ConfusionRecord>* rows = MasterData::Instance()->GetAll<ConfusionRecord>())
        for (const ConfusionRecord& row : *rows)
            if (row.GetInt(1) == group)
                if (const CommandRecord* command = AiRecords::Command(row.GetInt(2)))
                    commands.push_back(command);
    if (commands.empty())
        return nullptr;
    const CommandRecord* drawn =
        commands[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(commands.size())))];
    return AiRecords::Ability(drawn->GetAbilityId());
}

bool EnemyBehaviour::IsScripted() const {
    const BattleUnit* owner = GetOwner();
    if (owner == nullptr || !EventManager::HasInstance())
        return false;
    const std::int32_t slot = owner->GetSlotIndex();
    // Slots count from 1. The check comes before GetSlotContext, so a unit outside the script
    // slots simply counts as unscripted.
    if (slot < 1 || slot > EventManager::kSlotCount)
        return false;
    const SlotScriptContext& context = EventManager::Instance()->GetSlotContext(slot);
    return !context.IsIdle() && !context.IsEnded();
}

bool EnemyBehaviour::React(bool due) {
    // Marks the counter for the script, which answers it through ChooseCommand. The result stays
    // false because nothing has been submitted yet.
    if (due && IsScripted())
        counterPending_ = true;
    return false;
}

void EnemyBehaviour::OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) {
    RaiseTriggerIfDown();
}

void EnemyBehaviour::OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) {
    RaiseTriggerIfDown();
}

void EnemyBehaviour::OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) {
    RaiseTriggerIfDown();
}

void EnemyBehaviour::OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) {
    RaiseTriggerIfDown();
}

void EnemyBehaviour::RaiseTriggerIfDown() {
    const BattleUnit* owner = GetOwner();
    const BattleUnitStatus* status = owner == nullptr ? nullptr : owner->GetParameters();
    // Down means disabled or at 0 HP or less. The flag is for the script alone, so an unscripted
    // foe never gets it; ChooseTriggerCommand lowers it once a command is submitted.
    if (status != nullptr && (status->IsDisabled() || status->GetCurrentHp() <= 0) && IsScripted())
        triggerPending_ = true;
}

// Lowers the flags without closing the turn: turnOpen_ stays, so the next Act does not count a new
// one.
void EnemyBehaviour::ClearTriggers() {
    turnPending_ = false;
    counterPending_ = false;
    triggerPending_ = false;
    pendingD_ = false;
    pendingE_ = false;
    pendingF_ = false;
    choicePending_ = false;
}

// Moves the followed action from waiting to started to finished, one step per call at most. It
// works by polling, so the start is noted by a call made while the action is the queue's current
// one.
void EnemyBehaviour::FollowSubmitted() {
    const std::shared_ptr<BattleAction> action = submitted_.lock();
    // Nothing is followed, or the action vanished before its start was seen. This also rules out a
    // null action below, where it would match an empty queue's null current action.
    if (action == nullptr && !submittedSeen_)
        return;
    const BattleAction* current = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    if (!submittedSeen_) {
        if (current == action.get()) {
            submittedSeen_ = true;
            actionStarted_ = true;
        }
        return;
    }
    // An action that has been destroyed counts as finished. The null test is needed because an
    // idle queue's null would otherwise equal the expired pointer and look like an action still
    // running.
    if (action == nullptr || current != action.get()) {
        submitted_.reset();
        submittedSeen_ = false;
        actionFinished_ = true;
    }
}

bool EnemyBehaviour::HasActionStarted() {
    FollowSubmitted();
    return actionStarted_;
}

bool EnemyBehaviour::HasActionFinished() {
    FollowSubmitted();
    return actionFinished_;
}

bool EnemyBehaviour::SubmitChoice(std::int32_t commandId, const UnitList* targets, std::int32_t kind,
                                  bool counter, std::shared_ptr<void> object) {
    if (commandId <= 0)
        return false;
    // An unknown command is an error in the script and is reported with its slot, unlike an id of
    // 0 or less, which means no choice and answers false.
    if (AiRecords::Ability(commandId) == nullptr)
        throw ScriptException(
            fmt::format("The foe in slot {} chose the battle command {}, which has no record",
                        GetOwner() == nullptr ? -1 : GetOwner()->GetSlotIndex(), commandId));
    UnitList kept;
    if (targets != nullptr)
        std::copy_if(targets->begin(), targets->end(), std::back_inserter(kept),
                     [](const BattleUnit* unit) { return unit != nullptr; });
    // A list with no unit left in it is passed as null, which makes BuildAction pick the targets
    // itself.
    ActionPtr action = BuildAction(commandId, kept.empty() ? nullptr : &kept, kind);
    if (action == nullptr)
        return false;
    action->counter = counter;
    if (object != nullptr)
        action->attachedObject = std::move(object);
    // The link has to be set before the action is moved away. There is just one, so a further
    // submit takes the place of the action followed until then.
    submitted_ = action;
    submittedSeen_ = false;
    SubmitAction(std::move(action));
    return true;
}

// A pending counter or trigger survives the end of the turn, as each is served by its own choice.
void EnemyBehaviour::EndTurn() {
    turnPending_ = false;
    turnOpen_ = false;
    choicePending_ = false;
    pendingF_ = false;
}

void EnemyBehaviour::UseCommandOn(std::int32_t commandId, const UnitList* targets,
                                  const std::vector<std::int32_t>* extra) {
    // The numbers are copied into a list that the action shares, so the caller's own list need not
    // outlive this call.
    std::shared_ptr<void> data =
        extra == nullptr ? nullptr : std::make_shared<std::vector<std::int32_t>>(*extra);
    if (SubmitChoice(commandId, targets, kTurnActionKind, false, std::move(data)))
        EndTurn();
}

void EnemyBehaviour::ChooseCommand(std::int32_t commandId, const UnitList* targets) {
    // A pending counter takes the choice first and leaves the turn open, so a foe with both
    // pending needs two calls: the first gives the counter, the second the turn's command. A
    // refused choice leaves the flags as they are.
    if (counterPending_) {
        if (SubmitChoice(commandId, targets, kReactionActionKind, true))
            counterPending_ = false;
        return;
    }
    if (SubmitChoice(commandId, targets, kTurnActionKind, false))
        EndTurn();
}

void EnemyBehaviour::ChooseTriggerCommand(std::int32_t commandId, const UnitList* targets) {
    if (SubmitChoice(commandId, targets, kReactionActionKind, false))
        triggerPending_ = false;
}

void EnemyBehaviour::ChooseCommandD(std::int32_t commandId, const UnitList* targets) {
    // Submits a turn action without ending the turn or lowering any flag.
    SubmitChoice(commandId, targets, kTurnActionKind, false);
}

void EnemyBehaviour::ChooseTimedCommand(std::int32_t commandId) {
    if (SubmitChoice(commandId, nullptr, kTurnActionKind, false))
        EndTurn();
}

void EnemyBehaviour::AddCommand(std::int32_t commandId) {
    if (commandId > 0)
        addedCommands_.push_back(commandId);
}

void EnemyBehaviour::StartCommands(std::int32_t count, BattleUnit* /*unit*/) {
    std::vector<std::int32_t> commands;
    // The swap empties the list at once, so commands beyond the count are dropped and do not carry
    // over: with 7, 8 and 9 added and a count of 2, 7 and 8 are submitted and 9 is gone.
    commands.swap(addedCommands_);
    pendingE_ = false;
    // A negative count is turned into 0 first, as the cast would make it a huge number.
    const std::size_t wanted = count <= 0 ? 0 : static_cast<std::size_t>(count);
    bool submitted = false;
    for (std::size_t i = 0; i < commands.size() && i < wanted; ++i)
        submitted = SubmitChoice(commands[i], nullptr, kTurnActionKind, false) || submitted;
    if (submitted)
        EndTurn();
}

BattleUnit* EnemyBehaviour::GetDefaultTarget() {
    const EnemyAiController* controller = Controller();
    // This is the attacker of the last counted hit, so it can be null before the first one.
    return controller == nullptr ? nullptr : controller->GetRecentAttacker();
}

std::int32_t EnemyBehaviour::GetReactionValueA() {
    const EnemyAiController* controller = Controller();
    return controller == nullptr ? 0 : controller->GetRecentAbilityId();
}

std::int32_t EnemyBehaviour::GetReactionValueB() {
    const EnemyAiController* controller = Controller();
    return controller == nullptr ? 0 : controller->GetRecentAbilitySide();
}

std::int32_t EnemyBehaviour::GetReactionValueC() {
    const EnemyAiController* controller = Controller();
    return controller == nullptr ? 0 : controller->GetRecentAbilityKind();
}

std::int32_t EnemyBehaviour::GetReactionCode() {
    const EnemyAiController* controller = Controller();
    return controller == nullptr ? 0 : controller->GetReactionCode();
}

std::vector<std::int32_t> EnemyBehaviour::GetReactionIdList() {
    const EnemyAiController* controller = Controller();
    return controller == nullptr ? std::vector<std::int32_t>{} : controller->GetAttackAttributes();
}

EnemyAiController* EnemyBehaviour::Controller() const {
    const BattleUnit* owner = GetOwner();
    // Null without an owner or under another kind of controller; the reaction getters above then
    // answer 0, null or an empty list.
    return owner == nullptr ? nullptr : dynamic_cast<EnemyAiController*>(owner->GetController());
}

}  // namespace game
