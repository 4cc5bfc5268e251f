#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace game {

// Fades its targets in three steps of its window: up to the peak in the first third, held in the second,
// down again in the last; the acting sprite shows its fade amount of black meanwhile. The context hears the
// signal value once: as the hold starts, or at the start when the fade is switched off (which otherwise does
// nothing).
class SteppedFadePlayer : public EffectPlayer {
public:
    explicit SteppedFadePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;

private:
    void Signal();

    bool signalled_ = false;
};

}  // namespace game
