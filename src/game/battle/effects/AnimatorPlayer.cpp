/*
 * Runs a battle command at the start or end of an effect track and feeds the track's value to the
 * actor's animators in between. The hooks may be called for several transforms, so a single flag,
 * reset in OnPrepare, lets the command run once on each side. The value goes to the actor, not to
 * the transform a hook receives.
 */
#include "game/battle/effects/AnimatorPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/state/owned/EffectObjectInfo.h"

namespace game {
namespace {

constexpr std::int32_t kSideOne = 1;

}  // namespace

void AnimatorPlayer::OnPrepare() {
    begun_ = false;
}

// Checked only when a command asks for it, so tracks with other commands can play without a
// context.
EffectActionContext& AnimatorPlayer::Context() const {
    if (context == nullptr)
        throw eng::NullReferenceException("AnimatorPlayer: '" + settings.command +
                                          "' plays without an action context");
    return *context;
}

void AnimatorPlayer::DestroyPieces(bool onSideOne) const {
    if (parent == nullptr)
        return;
    // Inactive objects are included. Comparing the two booleans covers both directions: with
    // onSideOne false, a piece of side code 2 gives false == false and is destroyed, while one of
    // side 1 stays.
    for (EffectObjectInfo* info : parent->gameObject()->GetComponentsInChildren<EffectObjectInfo>(true))
        if ((BattleEffectLookup::GetSideCode(*info->gameObject()) == kSideOne) == onSideOne)
            eng::Object::Destroy(info->gameObject());
}

// The hooks run once per target transform; the command's begin runs the first time.
void AnimatorPlayer::OnBeginTransform(eng::Transform* /*transform*/) {
    if (begun_)
        return;
    begun_ = true;
    const std::string& command = settings.command;
    if (command == kRetargetCommand)
        Context().RetargetToFallenEnemy();
    else if (command == kApplyActionCommand)
        Context().ApplyCurrentAction();
    else if (command == kLockCommand)
        Context().LockPartyMotions(true);
    else if (command == kUnlockCommand)
        Context().LockPartyMotions(false);
    else if (command == kClearCommand && settings.commandOption)
        DestroyPieces(false);
}

void AnimatorPlayer::OnApplyTransform(eng::Transform* /*transform*/, float value, float /*time*/) {
    if (settings.command == kHoldCommand || targetActor == nullptr)
        return;
    // Looked up on each call, so animators that appear under the actor during the track get the
    // value too.
    for (eng::Animator* animator : targetActor->gameObject()->GetComponentsInChildren<eng::Animator>(true))
        animator->SetFloat(kValueParameter, value);
}

void AnimatorPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    // The first end call clears the flag, so further transforms do not repeat the clearing, and an
    // end without a begin does nothing.
    if (!begun_)
        return;
    begun_ = false;
    if (settings.command == kClearCommand && !settings.commandOption)
        DestroyPieces(true);
}

}  // namespace game
