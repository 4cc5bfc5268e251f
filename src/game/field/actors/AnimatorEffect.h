#pragma once

#include <string>

#include "game/field/actors/SpriteEffect.h"

namespace game {

// The screen effect that shows no sprite of its own: only its animator plays.
class AnimatorEffect : public SpriteEffect {
public:
    // An animator effect prefab: an animator with the default state (not looping) and the effect, no sprite
    // renderer.
    static void BuildPrefab(eng::GameObject* root);

    void Setup(eng::GameObject* owner) override;
    std::string TypeName() const override { return "AnimatorEffect"; }
};

}  // namespace game
