#pragma once

#include <string>

#include "game/field/actors/SpriteEffect.h"

namespace game {

// The screen effect that shows no sprite of its own: only its animator plays.
class AnimatorEffect : public SpriteEffect {
public:
    void Setup(eng::GameObject* owner) override;
    std::string TypeName() const override { return "AnimatorEffect"; }
};

}  // namespace game
