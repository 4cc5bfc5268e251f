/*
 * Changes how the texture behind a field actor's current sprite is sampled, and gives up silently
 * at the first missing link between target and texture.
 */
#include "game/field/actors/FieldRenderUtil.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/field/actors/FieldActor.h"

namespace game {

void FieldRenderUtil::SetActorTextureFilter(eng::Object* target, std::int32_t filterMode) {
    auto* actor = dynamic_cast<FieldActor*>(target);
    if (actor == nullptr || !eng::Alive(actor))
        return;
    auto* renderer = actor->gameObject()->GetComponent<eng::SpriteRenderer>();
    if (renderer == nullptr || renderer->sprite() == nullptr || renderer->sprite()->texture() == nullptr)
        return;
    // The setting lives on the texture, so other sprites using the same texture change too.
    renderer->sprite()->texture()->filterMode = static_cast<eng::FilterMode>(filterMode);
}

}  // namespace game
