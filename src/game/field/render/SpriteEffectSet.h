#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"

namespace game {

// A sprite renderer with the sprites it may show and the animators beside it: shows one sprite by index
// (an index outside the list changes nothing), clears it, pauses every animator and restarts each in its
// current state.
class SpriteEffectSet : public eng::MonoBehaviour {
public:
    void ClearAnimators() { animators.clear(); }
    void RestartAnimators();
    void PauseAnimators();
    void ShowSprite(int index);
    void ClearSprite();

    std::string TypeName() const override { return "SpriteEffectSet"; }

    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::vector<eng::Ref<eng::Sprite>> sprites;
    std::vector<eng::Ref<eng::Animator>> animators;
};

}  // namespace game
