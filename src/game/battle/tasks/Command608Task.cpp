#include "game/battle/tasks/Command608Task.h"

#include <functional>
#include <memory>
#include <string>

#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/effects/PresentationRoutines.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {
namespace {

constexpr std::int32_t kSecondHand608 = 2;
constexpr std::int32_t kFlashResult608 = 1;

}  // namespace

Command608Task::Command608Task()
    : extraEffectsA(std::make_unique<BattleResourceSet>()),
      extraEffectsB(std::make_unique<BattleResourceSet>()) {
    extraEffectsA->player = effectTable->player;
    extraEffectsB->player = effectTable->player;
}

Command608Task::~Command608Task() = default;

void Command608Task::SetupPhaseStates() {
    WeaponTaskBase::SetupPhaseStates();
    if (!BattleRules::Current().ClaimsAction(RequireAction("Command608Task::SetupPhaseStates")))
        TriggerWeaponProc();
}

std::int32_t Command608Task::Hand() const {
    return RequireAction("Command608Task::Hand").attackHand;
}

void Command608Task::OnLoadEnter() {
    WeaponTaskBase::OnLoadEnter();
    BattleAction& action = RequireAction("Command608Task::OnLoadEnter");
    actor = action.actor;
    extraEffectsA->StartLoadAtAction(action, kOpeningEffect);
    extraEffectsB->StartLoadAtAction(action, kReturnEffect);
}

void Command608Task::OnLoadUpdate() {
    // Each set is polled, so every load moves on in the same frame.
    const bool table = effectTable->AllLoaded();
    const bool opening = extraEffectsA->AllLoaded();
    const bool closing = extraEffectsB->AllLoaded();
    if (table && opening && closing)
        ChangePhase1State(1);
}

void Command608Task::OnWaitEnter() {
    extraEffectsA->PlayExtraEffectAtAction();
}

void Command608Task::OnStepInEnter() {
    PlayMotion(actor, Hand() == kSecondHand608 ? 3 : 1);
}

void Command608Task::OnEffectEnter() {
    strikeStates.AddState(0, nullptr, [this] {
        if (IsMotionFree(actor))
            strikeStates.ChangeState(1);
    });
    strikeStates.AddState(
        1, [this] { Strike(); },
        [this] {
            if (IsHitTimeReached() && HasMotionFinished(actor)) {
                // The animation that never ran the hit: it runs now, before the strike ends.
                if (hitPending_)
                    Hit();
                PlayMotion(actor, 0);
                strikeStates.ChangeState(2);
            }
        });
    strikeStates.AddState(2, [this] { ChangePhase2State(6); });
    strikeStates.ChangeState(0);
}

void Command608Task::Strike() {
    OnStrike();
    elapsed = 0.0f;
    if (actor != nullptr && actor->IsPartyUnit() && actor->GetMotionControl() != nullptr) {
        hitPending_ = true;
        HandHitToAnimation(*actor, [this] {
            if (hitPending_)
                Hit();
        });
    } else {
        Hit();
    }
    if (Hand() == kSecondHand608) {
        if (actor != nullptr && actor->GetMotionControl() != nullptr)
            actor->ClearSideFlag();
        PlayMotion(actor, 4);
    } else {
        PlayMotion(actor, 2);
    }
}

void Command608Task::Hit() {
    hitPending_ = false;
    hitDone_ = true;
    if (actor != nullptr && actor->GetMotionControl() != nullptr) {
        actor->SetStateTarget(nullptr);
        actor->SetStateData(nullptr);
    }
    if (effectTable != nullptr) {
        if (Hand() == kSecondHand608)
            effectTable->PlaySecondEffect();
        else
            effectTable->PlayMainEffect();
    }
    if (FirstTargetResultKind() == kFlashResult608) {
        PopupPulseRoutine::Start();
        ScreenFlashRoutine::Start();
    }
    ApplyResults();
}

}  // namespace game

namespace game {

void Command608Task::BeginPhase3() {
    if (phase3Begun)
        return;
    // The closing flag keeps what the hit stage left.
    pendingFlag = false;
    phase3States.AddState(
        1, [this] { OnReturnEnter(); }, [this] { OnReturnUpdate(); });
    phase3States.AddState(
        0, [this] { OnCloseEnter(); }, [this] { OnCloseUpdate(); });
    phase3States.AddState(2, [this] { OnFinishEnter(); });
    phase3States.ChangeState(1);
}

void Command608Task::OnReturnEnter() {
    TurnBackAndStand(actor);
    extraEffectsB->PlayExtraEffectAtAction();
}

void Command608Task::OnReturnUpdate() {
    if (IsActorSettled())
        ChangePhase3State(0);
}

void Command608Task::OnCloseEnter() {
    NotifyConditionBehaviours();
    WeaponTaskBase::OnCloseEnter();
    const std::string text = BattleRules::Current().GetCommandText();
    if (text.empty() || !MenuWindowHost::HasInstance())
        return;
    MenuWindowHost::Instance()->ShowMessage(text);
    MenuWindowHost::Instance()->SetPanelActive(true);
}

void Command608Task::OnCloseUpdate() {
    if (effectPlayer == nullptr || effectPlayer->IsFinished())
        ChangePhase3State(2);
}

}  // namespace game
