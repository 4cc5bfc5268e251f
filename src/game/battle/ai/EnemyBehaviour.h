#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/ai/IAiBehaviourHooks.h"

namespace game {

class AbilityRecord;
class EnemyAiController;

// The default behaviour of a foe. The battle scripts choose for it through the enemy controller's forwarders
// (IAiBehaviourHooks; hook 11 is SubmitActionWith), and it keeps the turn state they read and set: eight
// flags, a score synchronised with the battle host's value, a held object, and the hold tests of the foe's
// conditions. Its own choices are the turn of a foe whose monster record names a pattern group (int 65) and
// the replacement ability of a confused foe.
class EnemyBehaviour final : public EnemyBehaviourBase, public IAiBehaviourHooks {
public:
    using EnemyBehaviourBase::UnitList;

    // The condition that swaps a foe's ability for one of its confusion group, and the game's ids of the
    // hold tests and the score rule.
    static constexpr std::int32_t kConfusionCondition = 630;
    static constexpr std::int32_t kFallenCondition = 5;
    static constexpr std::int32_t kHiddenCondition = 659;
    static constexpr std::int32_t kDoubleScoreRecord = 275;
    // The action kind of a foe's own turn choice.
    static constexpr std::int32_t kTurnActionKind = 0;
    // The action kind of a scripted counter or trigger answer (served in the priority line).
    static constexpr std::int32_t kReactionActionKind = 1;

    // Flag E and the score toggle start set.
    EnemyBehaviour();

    // --- the behaviour hooks ----------------------------------------------------------------------------
    // The foe's turn (its gauge is full and it has nothing waiting): the ability its monster record's pattern
    // group (int 65) rolls, on the targets the ability's target kind picks (PatternBehaviour's rules), built
    // as BuildAction builds (so a confused foe picks again) and submitted as an ordinary turn action (kind
    // 0). A foe of group 0, or whose roll or targets give nothing, leaves its turn to its battle script.
    // A foe whose slot script runs leaves every turn to it (the turn is pending until the script chooses).
    void Act() override;
    void ActAlt() override {}
    // A hit, result or outcome that leaves a scripted foe disabled or without HP raises the trigger.
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override;
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override;
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override;
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override;
    void OnNotice() override {}
    // A due reaction of a scripted foe raises the counter for its script to answer; nothing is submitted
    // here, so the answer is false.
    bool React(bool due) override;

    // --- turn state -------------------------------------------------------------------------------------
    void SetFlagA() { flagA_ = true; }
    void SetFlagF() { flagF_ = true; }
    // Holds the object and sets flag B.
    void SetHeldObject(std::shared_ptr<void> object);
    bool GetFlagA() const { return flagA_; }
    bool GetFlagB() const { return flagB_; }
    bool GetFlagC() const { return flagC_; }
    bool GetFlagD() const { return flagD_; }
    bool GetFlagE() const { return flagE_; }
    void SetFlagE(bool flag) { flagE_ = flag; }
    bool GetFlagF() const { return flagF_; }
    bool GetFlagG() const { return flagG_; }
    bool GetFlagH() const { return flagH_; }
    void SetFlagH(bool flag) { flagH_ = flag; }
    const std::shared_ptr<void>& GetHeldObjectRef() const { return heldObject_; }
    std::int32_t GetScore() const { return score_; }
    void SetScore(std::int32_t score) { score_ = score; }
    bool GetScoreToggle() const { return scoreToggle_; }
    // Clears the turn state: flags A, F and H and the held object.
    void Reset();

    // --- tests ------------------------------------------------------------------------------------------
    // Whether the foe's own condition list holds one of the extra condition ids; none sets flag D.
    bool IsHeldA();
    // See the source: the blocking condition ids, skipping 5 for a foe that is not disabled and holds it
    // and 659 for one the run's list (or its hold flag) keeps; none held sets flag C. False at once (no flag)
    // for a foe that is not disabled, holds no 5 and is not kept.
    bool IsHeldB();
    // With flag A set: whether the action queue holds no pending action. False without flag A.
    bool IsWaitingOnQueue() const;

    // --- score ------------------------------------------------------------------------------------------
    // v = the battle host's value for the foe. Flag G: the score is below v; a score behind by 2 or more
    // becomes v - 1. SyncScore answers flag G, SyncScoreValue the raised score, else v.
    bool SyncScore();
    std::int32_t SyncScoreValue();
    // Without another unit: score += amount. Outside build variant 6 with one: nothing. Toggle clear: score
    // += amount and the toggle set; toggle set: for a unit of record 275 the toggle clears and score += 2 x
    // amount, any other unit adds nothing.
    void AddScore(std::int32_t amount, const BattleUnit* other);

    // --- actions ----------------------------------------------------------------------------------------
    // An action of the ability (null when no ability record has the id) of the kind. A foe that is not
    // confused keeps the given targets (null: TargetsForCommand); a confused one (side-swapped) holding 630
    // takes ChooseConfusedAbility's ability when there is one, and always TargetsForCommandConfused. An
    // action left without targets gets BuildCommandTargets (afresh and at random).
    ActionPtr BuildAction(std::int32_t abilityId, const UnitList* targets, std::int32_t kind);
    // BuildAction with its counter flag set, submitted.
    void SubmitCounterAction(std::int32_t abilityId, const UnitList* targets, std::int32_t kind);
    // BuildAction with the object attached, submitted.
    void SubmitActionWith(std::int32_t abilityId, const UnitList* targets, std::int32_t kind,
                          std::shared_ptr<void> object);
    // The ability of a command drawn from the foe's confusion group (its monster record's int 64): the
    // confusion rows of the group, their commands that exist. None for a unit without a monster record, for
    // group 0, and when no command is left to draw.
    const AbilityRecord* ChooseConfusedAbility();

    // --- the slot-script interface ----------------------------------------------------------------------
    // The controller's notices raise the pending flags while a slot script runs for the foe: its turn (Act)
    // raises the turn and the plain choice (a new turn counts one more turn number), a due reaction raises
    // the counter, a hit that leaves the foe disabled or without HP raises the trigger. A choice lowers what
    // it answers: a turn choice (UseCommandOn, a plain ChooseCommand, ChooseTimedCommand, StartCommands with
    // a command) ends the turn, a counter ChooseCommand the counter, ChooseTriggerCommand the trigger.
    // Nothing raises D (but SetPendingD), E and F in this game.
    bool IsTurnPending() override { return turnPending_; }
    bool IsCounterPending() override { return counterPending_; }
    bool IsTriggerPending() override { return triggerPending_; }
    bool IsPendingD() override { return pendingD_; }
    bool IsPendingE() override { return pendingE_; }
    bool IsPendingF() override { return pendingF_; }
    bool IsChoicePending() override { return choicePending_; }
    void SetPendingD(bool pending) override { pendingD_ = pending; }
    void ClearTriggers() override;
    bool IsChoiceLocked() override { return false; }
    // Follow the action submitted last: started once it is the queue's current action, finished once it
    // has left the queue after that.
    bool HasActionStarted() override;
    bool HasActionFinished() override;
    void SetActionStarted(bool started) override { actionStarted_ = started; }
    void SetActionFinished(bool finished) override { actionFinished_ = finished; }
    // Each builds the action as BuildAction builds it (null entries of the targets dropped; none left: the
    // behaviour's choice) and submits it: turn and D choices as turn actions (kind 0), counters as counter
    // actions (kind 1, counter flag), triggers as kind 1. A command id of 0 or less is ignored; one without
    // a command record is a ScriptException naming it (the slot script that asked stops).
    void UseCommandOn(std::int32_t commandId, const UnitList* targets,
                      const std::vector<std::int32_t>* extra) override;
    void ChooseCommand(std::int32_t commandId, const UnitList* targets) override;
    void ChooseTriggerCommand(std::int32_t commandId, const UnitList* targets) override;
    void ChooseCommandD(std::int32_t commandId, const UnitList* targets) override;
    void ChooseTimedCommand(std::int32_t commandId) override;
    void AddCommand(std::int32_t commandId) override;
    void StartCommands(std::int32_t count, BattleUnit* unit) override;
    std::int32_t GetTurnNumber() override { return turnNumber_; }
    void ResetPhase(std::int32_t turnNumber) override { turnNumber_ = turnNumber; }
    // The default target is the foe's most recent attacker; there is no second one.
    BattleUnit* GetDefaultTarget() override;
    BattleUnit* GetSecondTarget() override { return nullptr; }
    bool IsCounterSpecial() override { return false; }
    // The enemy controller's recent ability id, side and kind, its reaction code and attack attributes.
    std::int32_t GetReactionValueA() override;
    std::int32_t GetReactionValueB() override;
    std::int32_t GetReactionValueC() override;
    std::int32_t GetReactionCode() override;
    std::vector<std::int32_t> GetReactionIdList() override;
    // Whether the event manager runs a slot script for the foe's slot (it then chooses the foe's turns).
    bool IsScripted() const;

    // --- IAiBehaviourHooks ------------------------------------------------------------------------------
    bool HeldA() override { return IsHeldA(); }
    bool HeldB() override { return IsHeldB(); }
    std::shared_ptr<void> HeldObject() override { return heldObject_; }
    bool WaitingOnQueue() override { return IsWaitingOnQueue(); }
    bool ScoreBehind() override { return SyncScore(); }
    std::int32_t ScoreValue() override { return SyncScoreValue(); }
    bool ObjectFlag() override { return flagB_; }
    BattleUnit* TargetFor(std::uint8_t which) override {
        return which == 0 ? GetDefaultTarget() : GetSecondTarget();
    }
    std::shared_ptr<BattleAction> ActionFor(std::int32_t abilityId, std::int32_t kind) override {
        return BuildAction(abilityId, nullptr, kind);
    }
    bool DefaultFlag() override { return flagE_; }
    bool TurnFlag() override { return flagA_; }
    void SubmitWith(std::int32_t abilityId, const UnitList* targets, std::int32_t kind,
                    std::shared_ptr<void> object) override {
        SubmitActionWith(abilityId, targets, kind, std::move(object));
    }
    // A counter action of the ability of the kind; the value and count are the scripts'.
    void SubmitPaired(std::int32_t abilityId, std::int32_t /*value*/, std::int32_t kind,
                      std::int32_t /*count*/) override {
        SubmitCounterAction(abilityId, nullptr, kind);
    }
    void OnRecentHitCleared() override {}

private:
    EnemyAiController* Controller() const;
    // Builds and submits a chosen command (see UseCommandOn); answers whether an action went out.
    bool SubmitChoice(std::int32_t commandId, const UnitList* targets, std::int32_t kind, bool counter,
                      std::shared_ptr<void> object = nullptr);
    void EndTurn();
    void RaiseTriggerIfDown();
    // Moves the follow of the submitted action on (see HasActionStarted).
    void FollowSubmitted();
    // The score synchronisation; answers whether the score was raised.
    bool Synchronise(std::int32_t value);

    bool flagA_ = false;
    bool flagB_ = false;
    bool flagC_ = false;
    bool flagD_ = false;
    bool flagE_ = true;
    bool flagF_ = false;
    bool flagG_ = false;
    bool flagH_ = false;
    std::int32_t score_ = 0;
    std::shared_ptr<void> heldObject_;
    bool scoreToggle_ = true;

    bool turnPending_ = false;
    bool turnOpen_ = false;
    bool counterPending_ = false;
    bool triggerPending_ = false;
    bool pendingD_ = false;
    bool pendingE_ = false;
    bool pendingF_ = false;
    bool choicePending_ = false;
    std::int32_t turnNumber_ = 0;
    std::vector<std::int32_t> addedCommands_;
    std::weak_ptr<BattleAction> submitted_;
    bool submittedSeen_ = false;
    bool actionStarted_ = false;
    bool actionFinished_ = false;
};

}  // namespace game
