/*
 * Picks one sprite when the window begins and puts it into slot 0 of a particle system's sheet;
 * nothing is undone at the end.
 */
#include "game/battle/effects/MultiSpritePlayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/effects/EffectActionContext.h"

namespace game {

void MultiSpritePlayer::OnBeginMaterial(eng::Material* /*material*/) {
    if (context == nullptr || settings.targetObject == nullptr)
        return;
    auto* particles = settings.targetObject->GetComponent<eng::ParticleSystem>();
    if (particles == nullptr)
        return;
    const std::vector<std::int32_t> list = context->GetVariationList();
    const std::int32_t count = static_cast<std::int32_t>(settings.multiSprites.size());
    std::int32_t index = -1;
    // A negative spriteIndex also leads to the random choice, as does one past the end of the
    // list.
    if (settings.spriteIndex >= 0 && static_cast<std::size_t>(settings.spriteIndex) < list.size()) {
        // Numbers 1 to 6 name a sprite; any other shows none.
        const std::int32_t number = list[static_cast<std::size_t>(settings.spriteIndex)];
        // Numbers count from 1, so 3 picks index 2. The upper bound is the real sprite count: with
        // four sprites, number 5 leaves the slot untouched.
        if (number >= 1 && number <= count)
            index = number - 1;
    } else {
        index = eng::Random::Range(0, count);
    }
    if (index >= 0)
        particles->SetSheetSprite(0, settings.multiSprites[static_cast<std::size_t>(index)].get());
}

}  // namespace game
