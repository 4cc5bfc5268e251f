#include "game/field/map/FieldPrefabCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/actors/FieldActorView.h"
#include "game/field/actors/SpriteSetting.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapRenderEffect.h"
#include "game/field/map/MapRootComponent.h"

namespace game {

namespace {
void RegisterCopiers() {
    static const bool registered = [] {
        // The map root and map objects carry nothing of their own in a prefab: the builder gives them their
        // cells, data and placement after the copy is made.
        eng::ComponentCopiers::RegisterPlain<MapRootComponent>();
        eng::ComponentCopiers::RegisterPlain<MapObjectComponent>();
        eng::ComponentCopiers::RegisterPlain<ColliderMapObject>();
        eng::ComponentCopiers::Register<MapRenderEffect>(
            [](const MapRenderEffect& original, MapRenderEffect& copy) {
                copy.kind = original.kind;
                copy.set_enabled(original.enabled());
            });
        // An actor's set-up references point into its own hierarchy: at their copies in the copy.
        eng::ComponentCopiers::RegisterParts<FieldProxyActor>(
            {}, &FieldProxyActor::viewRoot, &FieldProxyActor::body, &FieldProxyActor::effectCompanion,
            &FieldProxyActor::actorCopy);
        FieldActorView::RegisterCopier();
        return true;
    }();
    (void)registered;
}
}  // namespace

eng::GameObject* CopyFieldPrefab(const eng::GameObject* prefab, eng::Transform* parent) {
    RegisterCopiers();
    return eng::Instantiate(prefab, parent);
}

}  // namespace game
