/*
 * Instantiates a render effect prefab under a holder and hands back its effect component. Null
 * arguments are refused before any copy is made, and the component is looked up on the copy, so
 * the caller never receives the prefab's own.
 */
#include "game/field/map/MapRenderEffect.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/map/FieldPrefabCopies.h"

namespace game {

MapRenderEffect* MapRenderEffect::Create(const eng::GameObject* prefab, eng::Transform* holder) {
    if (prefab == nullptr || holder == nullptr)
        throw eng::ArgumentNullException("MapRenderEffect: an effect needs its prefab and a holder");
    eng::GameObject* instance = CopyFieldPrefab(prefab, holder);
    auto* effect = instance->GetComponent<MapRenderEffect>();
    if (effect == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("MapRenderEffect: the prefab '{}' has no render effect", prefab->name()));
    return effect;
}

}  // namespace game
