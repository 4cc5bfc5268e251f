#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Color.h"
#include "game/battle/effects/EffectPlayer.h"

namespace game {

// Tints its targets along the gradient over the window. The fade amount follows the curve's value, or
// stays at half for a unit effect (a context, the sprite list or the single sprite) whose main sprite stands
// on the ground. The tint each material had comes back at the end.
class GradientTintPlayer : public EffectPlayer {
public:
    explicit GradientTintPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginSprite(BattleSpriteRenderer* sprite) override;
    void OnBeginMaterial(eng::Material* material) override;
    void OnApplyMaterial(eng::Material* material, float value, float time) override;
    void OnEndMaterial(eng::Material* material) override;
    // The key of the tint and fade a sprite keeps when the running action is command 78.
    static constexpr const char* kSavedTintKey = "GradientTint";
    // The command whose action makes the sprites keep their tint and fade.
    static constexpr std::int32_t kSavingCommandId = 78;

private:
    bool HalfMode() const;
    std::map<const eng::Material*, eng::Color> savedTint_;
};

}  // namespace game
