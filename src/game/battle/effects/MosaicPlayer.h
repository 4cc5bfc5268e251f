#pragma once

#include <cstdint>

#include <map>

#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Breaks its targets into square cells: from one cell the size of the main texture's larger side at the
// start to cells of mosaicCell pixels at the end of the window, and back to the texture's size after.
class MosaicPlayer : public EffectPlayer {
public:
    explicit MosaicPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;

private:
    // The larger side of each target material's main texture (0 without one).
    std::map<const eng::Material*, std::int32_t> largerSide_;
};

}  // namespace game
