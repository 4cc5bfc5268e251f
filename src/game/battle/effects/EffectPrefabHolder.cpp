/*
 * Swaps the held copy: the old one is destroyed and its reference cleared before a new one is
 * made, so null leaves nothing held.
 */
#include "game/battle/effects/EffectPrefabHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace game {

void EffectPrefabHolder::Hold(const eng::GameObject* prefab) {
    if (eng::GameObject* previous = held_.get())
        eng::Object::Destroy(previous);
    held_ = nullptr;
    if (prefab != nullptr)
        held_ = eng::Ref<eng::GameObject>(eng::Instantiate(prefab, transform(), false));
}

}  // namespace game
