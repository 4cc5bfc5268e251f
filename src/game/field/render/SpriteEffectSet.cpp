/*
 * Drives one sprite renderer and a group of animators, which work independently of each other;
 * empty animator references are skipped.
 */
#include "game/field/render/SpriteEffectSet.h"

#include "game/core/UiExtensions.h"

namespace game {

// Plays the state that layer 0 is in at the time of the call.
void SpriteEffectSet::RestartAnimators() {
    for (const eng::Ref<eng::Animator>& animator : animators)
        if (animator)
            animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash);
}

void SpriteEffectSet::PauseAnimators() {
    for (const eng::Ref<eng::Animator>& animator : animators)
        if (animator)
            animator->speed = 0.0f;
}

void SpriteEffectSet::ShowSprite(int index) {
    // The sign test must precede the cast below, which would turn -1 into a huge index.
    if (sprites.empty() || index < 0 || index >= static_cast<int>(sprites.size()))
        return;
    UiExtensions::SetRendererSpriteSafe(spriteRenderer.get(), sprites[static_cast<std::size_t>(index)].get());
}

void SpriteEffectSet::ClearSprite() {
    UiExtensions::SetRendererSpriteSafe(spriteRenderer.get(), nullptr);
}

}  // namespace game
