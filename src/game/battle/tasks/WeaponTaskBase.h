#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/battle/tasks/BattleActionTask.h"

namespace game {

class ActionEffectPlayer;
class BattleAction;

// The base of the tasks that strike with the actor's weapons: the hand of each strike (the action's own hand
// when it names one, else the hand chooser's with the task's hand preference) and the weapon follow-up rule
// (a strike with a weapon the battle data lists may queue that entry's command). Main thread only.
class WeaponTaskBase : public BattleActionTask {
public:
    static constexpr const char* kName = "WeaponTaskBase";
    // The mode value of a chained action, whose follow-up takes its place.
    static constexpr std::int32_t kChainedMode = 12;

    // The preference handed to the hand chooser (true: the other hand).
    std::int32_t handFlag = 0;

    // 1 the first hand, 2 the second.
    std::int32_t GetStrikeHand() const;
    // handFlag = GetHandFlag, then WeaponProc with the strike hand.
    void TriggerWeaponProc();
    // The follow-up rule of one strike: for a party actor whose first target still counts (HP above 0, a
    // chained action, or a condition a revival keeps), each table entry of the weapon in the striking hand
    // rolls on its own (0 to 100 below its chance) and queues a forced kind-1 action of its command on the
    // same targets. Nothing without the table, a result kind of 2 or -1, or a weapon in that hand.
    static void WeaponProc(std::int32_t hand, BattleAction& action, const ActionEffectPlayer* player);

    // The conditions a fallen target keeps that a revival answers: it still counts for a follow-up.
    static bool HasRevivalCondition(const BattleUnit& unit);

    virtual std::int32_t GetHandFlag() { return 0; }
    virtual bool HasMoreStrikes() { return false; }

protected:
    // The actor's animation runs the hit: the first target's view becomes the actor's state data and the hit
    // its state target, which does nothing once this task is gone.
    void HandHitToAnimation(BattleUnit& actor, std::function<void()> hit);
    // Whether the actor's motion controller has no explicit motion in force (true without one).
    static bool IsMotionFree(BattleUnit* unit);
    // Whether the actor's own motion is over (true without a motion controller or actor).
    static bool HasMotionFinished(BattleUnit* unit) { return ActorCanProceed(unit); }
    // The motion phase on a unit that shows motions; nothing for one without a motion controller.
    static void PlayMotion(BattleUnit* unit, std::int32_t phase);
    // The first target's result kind (0 without a result).
    std::int32_t FirstTargetResultKind() const;
    BattleUnit* FirstTarget() const;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
