#pragma once

#include <cstdint>

#include "game/battle/tasks/BattleActionTask.h"
#include "game/core/StateMachine.h"

namespace game {

// The task of command kind 16 for a party actor: one strike with one weapon hand, and for a chained actor
// (the variant's answer) further strikes queued as new actions. A chain's first strike (mode 0) draws 1 to 3
// further strikes; each strike queues the next while its own action's count (chainStrikesLeft) says one is
// left, the last as mode 16, which closes the chain. A strike other than the first draws one new able target
// of the other side (of its own, without itself, for a confused actor); with none left it strikes nothing
// and queues no further strike, and the chain closes. The strike is a short local stage: a pose (motion 2)
// and the hit wait, then the end wait; an actor that is down (HP 0, condition 5 or 34) skips the pose. The
// effect shows the striking weapon's sprite. A foe's chain is the enemy chain task's. Main thread only.
class ChainStrikeTask : public BattleActionTask {
public:
    static constexpr const char* kName = "ChainStrikeTask";
    // The action modes of the further strikes and of the last one.
    static constexpr std::int32_t kFurtherStrike = 15;
    static constexpr std::int32_t kLastStrike = 16;
    static constexpr std::int32_t kMostFurtherStrikes = 3;
    // The message of a strike with a listed weapon kind, and the stage assets of a chained and a single
    // strike.
    static constexpr std::int32_t kWeaponMessage = 1045;
    static constexpr std::int32_t kSingleAsset = 1046;
    static constexpr std::int32_t kChainedAsset = 1047;
    // The command whose effect shows the weapon sprite.
    static constexpr std::int32_t kWeaponSpriteCommand = 104;

    // The further strikes the latest chain still had to queue, as its last queued strike counted them (the
    // counts that decide travel in the chain's own actions). Reset when a battle starts (ResetChain).
    static std::int32_t chainCounter;
    static void ResetChain();

    void SetupPhaseStates() override { Setup(); }

    // The base's set-up, the action rebuilt by the battle's action factory, and for a party actor the chain
    // step by the action's mode (0 a first strike, 15 a further one, 16 the last).
    void Setup();
    // The striking hand: the action's own, else ChooseStrikeHand (preferring the other hand on a coin flip
    // when the variant counts two weapons), stored in the action; then the weapon follow-up rule.
    void PrepareStrike();
    // The next strike of the chain queued: the same actor, targets, commands and hand, action kind 1, mode
    // 16 when at most one strike is left (else 15) with one strike less left. Nothing for an action without
    // commands.
    void QueueNextStrike();
    // A further strike's new target (nothing for a first strike); then the base's step.
    void PickTargets();
    // The striking weapon's kind and message, the effects' load and the chain's stage asset; a foe's action
    // only prepares its effects.
    void ChooseWeaponEffect();
    // The weapon sprite of the effect, then the local stage from its state 0.
    void SetWeaponSprite();
    // Whether the actor skips its pose: not while its actor's second state flag is set; yes when it holds
    // condition 5 or 34 or has no HP left. A yes clears its actor's first state flag.
    bool IsDisabled();
    // The queue's question at the action's end: IsDisabled.
    bool IsActorDisabled() override { return IsDisabled(); }

    StateMachine<std::int32_t> localStates;
    std::int32_t weaponKind = 0;
    bool chained = false;
    // Set when a further strike found no target: it strikes nothing and the chain ends with it.
    bool noTarget = false;

protected:
    void OnLoadEnter() override { ChooseWeaponEffect(); }
    void OnPhaseStatesReady() override { PickTargets(); }
    void OnEffectEnter() override { SetWeaponSprite(); }
    void OnEffectUpdate() override;
    void OnReturnEnter() override;
    // The weapon follow-up rule of the weapon tasks (WeaponTaskBase::WeaponProc) for the striking hand.
    void RunWeaponFollowUp(std::int32_t hand);

private:
    void EnterPose();
    void UpdatePose();
    void EnterClose();
    bool stageRegistered_ = false;
};

}  // namespace game
