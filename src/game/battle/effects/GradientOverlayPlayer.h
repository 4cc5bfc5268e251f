#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Color.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace game {

// Lays the gradient over its targets as a tint (premultiplied by its alpha), faded in by the curve's value;
// the tint, blend switch and fade keyword each material had come back at the end.
class GradientOverlayPlayer : public EffectPlayer {
public:
    explicit GradientOverlayPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;

private:
    struct Found {
        eng::Color tint;
        std::int32_t blend = 0;
        bool fadeOn = false;
    };
    std::map<const eng::Material*, Found> found_;
};

}  // namespace game
