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
// The map root and map objects carry nothing of their own in a prefab: the builder gives them their cells,
// data and placement after the copy is made.
template <class T>
void RegisterPlain() {
    eng::ComponentCopiers::Register<T>(
        [](const T& original, T& copy) { copy.set_enabled(original.enabled()); });
}

void RegisterCopiers() {
    static const bool registered = [] {
        RegisterPlain<MapRootComponent>();
        RegisterPlain<MapObjectComponent>();
        RegisterPlain<ColliderMapObject>();
        eng::ComponentCopiers::Register<MapRenderEffect>(
            [](const MapRenderEffect& original, MapRenderEffect& copy) {
                copy.kind = original.kind;
                copy.set_enabled(original.enabled());
            });
        // An actor's set-up references point into its own hierarchy: at their copies in the copy.
        eng::ComponentCopiers::Register<FieldProxyActor>(
            [](const FieldProxyActor& original, FieldProxyActor& copy) {
                copy.viewRoot = original.viewRoot;
                copy.body = original.body;
                copy.effectCompanion = original.effectCompanion;
                copy.actorCopy = original.actorCopy;
                copy.set_enabled(original.enabled());
            },
            [](FieldProxyActor& copy, const eng::CloneContext& context) {
                context.RemapRef(copy.viewRoot);
                context.RemapRef(copy.body);
                context.RemapRef(copy.effectCompanion);
                context.RemapRef(copy.actorCopy);
            });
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
