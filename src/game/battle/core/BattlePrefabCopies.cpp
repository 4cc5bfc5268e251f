/*
 * Copies battle prefabs through the engine, making sure beforehand that the marker's component
 * copier is registered.
 */
#include "game/battle/core/BattlePrefabCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/core/BattleMarkerSet.h"

namespace game {

namespace {
void RegisterCopiers() {
    // The static's initialiser runs on the first call only, so later copies skip the registration.
    static const bool registered = [] {
        eng::ComponentCopiers::RegisterParts<BattleMarker>({}, &BattleMarker::spriteRenderer);
        return true;
    }();
    (void)registered;
}
}  // namespace

eng::GameObject* CopyBattlePrefab(const eng::GameObject* prefab, eng::Transform* parent) {
    RegisterCopiers();
    return eng::Instantiate(prefab, parent);
}

}  // namespace game
