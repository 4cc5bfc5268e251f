/*
 * Saves the actor's sprite state at load, then takes its view through four states: wait for the
 * motion, leap onto the first target, dissolve, hand the stage on. The leap and the dissolve share
 * what was saved on the way in (position, local depth, depth flag, blend values), and the
 * dissolve's last frame writes it back once the view is hidden. Without either view the leap is
 * skipped, but the dissolve's time still runs.
 */
#include "game/battle/tasks/JumpOutTask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/battle/tasks/TaskSpriteLook.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

// Both offsets are 0 at t = 0, 0.5 and 1, so the path begins and ends on the given points and its
// halves join without a jump. At t = 0.25, s is 0.5 and y drops by (0.5 - 0.25) x 60 = 15; at t =
// 0.75, u is 0.5 and y rises by 15.
eng::Vector3 JumpOutTask::LeapPoint(const eng::Vector3& start, const eng::Vector3& end, float t) {
    eng::Vector3 p = eng::Vector3::Lerp(start, end, t);
    if (t < 0.5f) {
        const float s = 2.0f * t;
        p.y -= (s - s * s) * kArcHeight;
    } else {
        const float u = 2.0f * t - 1.0f;
        p.y += (u - u * u) * kArcHeight;
    }
    return p;
}

void JumpOutTask::OnLoadEnter() {
    BattleAction& action = RequireAction("JumpOutTask::OnLoadEnter");
    actor = action.actor;
    actorView = ViewOf(actor);
    targetView = action.targets.empty() ? nullptr : ViewOf(action.targets.front());
    material = TaskSpriteLook::MainMaterial(actorView);
    // The blend values must be read before EnterLeap overwrites them, as UpdateDissolve puts them
    // back. Without a material the fields keep their defaults and SetBlend does nothing.
    if (material != nullptr) {
        savedBlendA = material->GetInt(TaskSpriteLook::kBlendAProperty);
        savedBlendB = material->GetInt(TaskSpriteLook::kBlendBProperty);
    }
    BattleActionTask::OnLoadEnter();
}

void JumpOutTask::OnEffectEnter() {
    leapStates.AddState(0, nullptr, [this] {
        const UnitMotionController* motion = MotionOf(actor);
        if (motion == nullptr || motion->GetMotionOverride() == 0)
            leapStates.ChangeState(1);
    });
    leapStates.AddState(
        1, [this] { EnterLeap(); }, [this] { UpdateLeap(); });
    leapStates.AddState(
        2, [this] { EnterDissolve(); }, [this] { UpdateDissolve(); });
    leapStates.AddState(3, [this] { ChangePhase2State(6); });
    leapStates.ChangeState(0);
}

bool JumpOutTask::IsActorSettled() {
    // The actor ends the leap hidden: its view's animator no longer runs, so a motion still in force on it
    // would never end and the return would wait for it for good.
    if (actorView != nullptr && !actorView->gameObject()->activeSelf())
        return true;
    return BattleActionTask::IsActorSettled();
}

void JumpOutTask::SetLocalDepth(float z) {
    eng::Transform* transform = actorView->transform();
    eng::Vector3 local = transform->localPosition();
    local.z = z;
    transform->set_localPosition(local);
}

void JumpOutTask::SetBlend(std::int32_t a, std::int32_t b) {
    if (material == nullptr)
        return;
    material->SetInt(TaskSpriteLook::kBlendAProperty, a);
    material->SetInt(TaskSpriteLook::kBlendBProperty, b);
}

void JumpOutTask::EnterLeap() {
    leapTimer = 0.0f;
    if (actorView == nullptr || targetView == nullptr)
        return;
    if (actor != nullptr && actor->GetMotionControl() != nullptr)
        actor->PlayMotionDirect(0);
    // Start, target and depth are taken once here, so a target that moves during the leap is not
    // followed.
    localDepth = actorView->transform()->localPosition().z;
    startPosition = actorView->transform()->position();
    endPosition = targetView->transform()->position();
    currentPosition = startPosition;
    SetBlend(kLeapBlendA, kLeapBlendB);
    // The leap sets the depth itself.
    savedGrounded = actorView->depthFromHeight;
    actorView->depthFromHeight = false;
    if (ConfigManager::GetVariantId() == kSoundVariant && SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(kLeapSound);
}

void JumpOutTask::UpdateLeap() {
    if (actorView == nullptr || targetView == nullptr) {
        leapStates.ChangeState(2);
        return;
    }
    // t counts seconds yet goes to LeapPoint as a fraction, which holds only while kLeapSeconds is
    // 1. A frame that passes the end lands exactly on the target instead of overshooting.
    const float t = leapTimer += eng::Time::deltaTime();
    if (t < kLeapSeconds) {
        currentPosition = LeapPoint(startPosition, endPosition, t);
        actorView->transform()->set_position(currentPosition);
    } else {
        actorView->transform()->set_position(endPosition);
    }
    // set_position writes the whole world position, depth included, so the local depth has to be
    // set after it. A view that began at local depth 0 is put at -10.
    SetLocalDepth(localDepth - kDepthInFront);
    if (t >= kLeapSeconds)
        leapStates.ChangeState(2);
}

void JumpOutTask::EnterDissolve() {
    dissolveTimer = 0.0f;
    eng::Material* second = TaskSpriteLook::SecondMaterial(actorView);
    if (material != nullptr)
        material->SetColor(TaskSpriteLook::kColorProperty, TaskSpriteLook::White(0.0f));
    if (second != nullptr)
        second->SetColor(TaskSpriteLook::kColorProperty, TaskSpriteLook::White(1.0f));
    for (eng::Material* each : {material, second}) {
        if (each == nullptr)
            continue;
        each->SetFloat(TaskSpriteLook::kDissolveProperty, 0.0f);
        each->EnableKeyword(TaskSpriteLook::kDissolveKeyword);
        each->SetInt(TaskSpriteLook::kOutlineProperty, 1);
    }
}

void JumpOutTask::UpdateDissolve() {
    const float t = dissolveTimer += eng::Time::deltaTime();
    // The amount falls from 0 to -1 at twice the clock: 0.1 s gives -0.2 and 0.5 s gives -1, just
    // as the dissolve ends. The min holds a long frame at -1.
    float amount = -std::min(1.0f, 2.0f * t);
    if (std::isnan(amount))
        amount = 0.0f;
    for (eng::Material* each : {material, TaskSpriteLook::SecondMaterial(actorView)})
        if (each != nullptr)
            each->SetFloat(TaskSpriteLook::kDissolveProperty, amount);
    if (t < kDissolveSeconds)
        return;
    // The same test as in EnterLeap, so values are put back only if the leap saved them. The view
    // is hidden before it moves, so its return to the start is not seen; the depth again follows
    // the position.
    if (actorView != nullptr && targetView != nullptr) {
        UiExtensions::SetComponentActive(actorView, false);
        actorView->transform()->set_position(startPosition);
        SetLocalDepth(localDepth);
        actorView->depthFromHeight = savedGrounded;
        SetBlend(savedBlendA, savedBlendB);
    }
    leapStates.ChangeState(3);
}

}  // namespace game
