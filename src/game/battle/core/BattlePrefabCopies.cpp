#include "game/battle/core/BattlePrefabCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/core/BattleMarkerSet.h"

namespace game {

namespace {
void RegisterCopiers() {
    static const bool registered = [] {
        eng::ComponentCopiers::Register<BattleMarker>(
            [](const BattleMarker& original, BattleMarker& copy) {
                copy.spriteRenderer = original.spriteRenderer;
                copy.set_enabled(original.enabled());
            },
            [](BattleMarker& copy, const eng::CloneContext& context) {
                context.RemapRef(copy.spriteRenderer);
            });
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
