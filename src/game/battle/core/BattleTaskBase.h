#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/InsertionOrderedMap.h"

namespace game {

class ActionEffectPlayer;
class ActionResult;
class BattleAction;
class BattleUnit;

// What plays one battle action, as the action queue knows it: the queue starts it once (SetupPhaseStates)
// and walks it through three phases, each begun once and updated every frame until it reports done; the
// second lasts at least a second whatever the task says. Any operation may throw; the queue reports the error
// and moves on. The root keeps the action, its effect player and the further effect players, and the flags
// the phases share. The action is the queue's (it outlives the task). Main thread only.
class BattleTaskBase {
public:
    using ResultMap = InsertionOrderedMap<BattleUnit*, std::shared_ptr<ActionResult>>;

    BattleTaskBase();
    virtual ~BattleTaskBase();
    BattleTaskBase(const BattleTaskBase&) = delete;
    BattleTaskBase& operator=(const BattleTaskBase&) = delete;

    virtual void SetupPhaseStates() = 0;
    virtual void UpdatePhase1() = 0;
    virtual bool IsPhase1Done() = 0;
    virtual void BeginPhase2() = 0;
    virtual void UpdatePhase2() = 0;
    virtual bool IsPhase2Done() = 0;
    virtual void BeginPhase3() = 0;
    virtual void UpdatePhase3() = 0;
    virtual bool IsPhase3Done() = 0;

    // Stores the action (the factory does so for every task it gives).
    virtual void SetAction(BattleAction* action) { action_ = action; }
    // Stores the action, then CreateEffectPlayer.
    virtual void AssignAction(BattleAction* action);
    // A new effect player on the action; a task without an action is a NullReferenceException.
    virtual void CreateEffectPlayer();
    // Hands the effect player's results over, then clears the targets' type-motion flag.
    virtual void FinishEffects();

    // The effect player's target results; null without an effect player.
    ResultMap* GetEffectResults() const;
    bool IsActorParty() const;
    // The effect player followed by the further ones.
    std::vector<std::shared_ptr<ActionEffectPlayer>> GetAllEffectPlayers() const;
    // The actor's motion kind: the first command's kind (int 4), 11 without a command; nothing without an
    // actor.
    static void SetActorMotionKind(const BattleAction& action);

    BattleAction* GetAction() const { return action_; }
    // The action, or a NullReferenceException naming the caller.
    BattleAction& RequireAction(const char* caller) const;

    // The name of the task's class as its creator gave it (the battle log names it); "BattleTaskBase" when
    // none was given.
    const char* GetTaskName() const { return taskName_; }
    void SetTaskName(const char* name) { taskName_ = name == nullptr ? "BattleTaskBase" : name; }

    // The message task: a follow-up hit that gets one is abandoned.
    virtual bool IsMessageTask() const { return false; }
    // The looping task, which the queue tells to stop looping when the battle is decided.
    virtual bool IsLoopingTask() const { return false; }
    virtual void StopLooping() {}
    // Whether the task's actor is down for the strike it plays, as the chain strike task tests it (which also
    // lets a down actor's animation go); the queue asks it as the action ends. No here.
    virtual bool IsActorDisabled() { return false; }
    // The task's extra operation (CallTaskExtra).
    virtual void Extra() {}
    // The cost hook: what the task charges beside the actor's own cost, when the queue charges that
    // (BattleActionQueue::PayCommandCost). Nothing here.
    virtual void PayCost() {}

    // Cleared when the closing phase begins.
    bool pendingFlag = false;
    // Set when the hit began the closing phase early: the queue's own BeginPhase3 then does nothing.
    bool phase3Begun = false;
    // Set once the hit stage of the second phase was shown.
    bool hitShown = false;
    // An action without targets still goes through the hit.
    bool alwaysHit = false;
    std::shared_ptr<ActionEffectPlayer> effectPlayer;
    std::vector<std::shared_ptr<ActionEffectPlayer>> extraEffects;

private:
    BattleAction* action_ = nullptr;
    const char* taskName_ = "BattleTaskBase";
};

}  // namespace game
