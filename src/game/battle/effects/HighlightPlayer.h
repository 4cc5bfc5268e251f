#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Highlights its targets with the highlight colour (the fixed alternate colour once told so) and runs the
// gradient over the highlight. A material another effect already highlights is left to it: the player keeps
// trying each tick and removes nothing it did not apply.
class HighlightPlayer : public EffectPlayer {
public:
    explicit HighlightPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;
    void OnNotify(bool flag) override;

private:
    void Highlight(eng::Material* material);

    eng::Ref<eng::Material> material_;
    bool applied_ = false;
    bool alternate_ = false;
};

}  // namespace game
