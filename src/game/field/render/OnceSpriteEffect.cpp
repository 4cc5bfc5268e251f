/*
 * Plays a sprite effect once by stepping a routine from the done checks, with the routine and this
 * effect sharing one OnceEffect state.
 */
#include "game/field/render/OnceSpriteEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/render/FieldObjectRoutines.h"

namespace game {

void OnceSpriteEffect::BuildPrefab(eng::GameObject* root) {
    AddPrefabParts<OnceSpriteEffect>(root);
}

void OnceSpriteEffect::Show() {
    SpriteEffect::Show();
    once_ = std::make_shared<OnceEffect>();
    once_->animator = animator;
    // Replaces any earlier routine, so showing again starts over.
    routine_.emplace(PlayOnceThenHide(once_));
    ended_ = false;
}

void OnceSpriteEffect::Update() {
    if (IsPlaying())
        SpriteEffect::Update();
}

bool OnceSpriteEffect::IsDone(EffectTarget* target) {
    if (!routine_.has_value())
        return SpriteEffect::IsDone(target);
    // Once ended, the routine is not stepped again until the next Show.
    if (!ended_)
        ended_ = !routine_->MoveNext();
    return ended_;
}

void OnceSpriteEffect::Stop() {
    // Only raises a flag; the routine acts on it when IsDone next steps it.
    if (once_ != nullptr)
        once_->stop = true;
}

void OnceSpriteEffect::Release() {
    routine_.reset();
    once_ = nullptr;
    ended_ = false;
    SpriteEffect::Release();
}

}  // namespace game
