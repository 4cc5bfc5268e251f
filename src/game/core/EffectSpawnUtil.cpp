/*
 * Instantiates effect prefabs without a parent first and attaches them afterwards; SpawnAt builds
 * on Spawn and then overwrites the local x and y.
 */
#include "game/core/EffectSpawnUtil.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace game {

eng::GameObject* EffectSpawnUtil::Spawn(const eng::Component& parent, const eng::GameObject& prefab) {
    eng::GameObject* instance = eng::Instantiate(&prefab, nullptr);
    instance->transform()->SetParent(parent.transform(), true);
    return instance;
}

eng::GameObject* EffectSpawnUtil::SpawnAt(const eng::Component& parent, const eng::GameObject& prefab,
                                          const eng::Vector2& position) {
    eng::GameObject* instance = Spawn(parent, prefab);
    eng::Transform* placed = instance->transform();
    // Set after parenting, so x and y count from the parent; z is what attaching left.
    placed->set_localPosition({position.x, position.y, placed->localPosition().z});
    return instance;
}

}  // namespace game
