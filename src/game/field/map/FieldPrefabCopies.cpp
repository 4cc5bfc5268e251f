#include "game/field/map/FieldPrefabCopies.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/sprites/SpriteClipAnimator.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldActorView.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/actors/SpriteSetting.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapRenderEffect.h"
#include "game/field/map/MapRootComponent.h"
#include "game/field/render/FieldNpcActor.h"
#include "game/field/render/MapObjectLayerView.h"

namespace game {

namespace {

template <class T, class... Parts>
void RegisterCharacter(Parts... parts) {
    eng::ComponentCopiers::Register<T>(
        [parts...](const T& original, T& copy) {
            copy.renderer = original.renderer;
            copy.subRenderer = original.subRenderer;
            copy.collider = original.collider;
            copy.visualRoot = original.visualRoot;
            ((copy.*parts = original.*parts), ...);
            if (original.motionPlayer != nullptr && original.motionPlayer->GetClipTable() != nullptr) {
                // Held unbound until the renderer points into the copy.
                copy.motionPlayer = std::make_shared<SpriteClipAnimator>();
                copy.motionPlayer->Setup(original.motionPlayer->GetClipTable(),
                                         original.motionPlayer->GetSpriteSource());
            }
            copy.set_enabled(original.enabled());
        },
        [parts...](T& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.renderer);
            context.RemapRef(copy.subRenderer);
            context.RemapRef(copy.collider);
            context.RemapRef(copy.visualRoot);
            (context.RemapRef(copy.*parts), ...);
            if (copy.motionPlayer != nullptr)
                copy.LoadMotionSet(copy.motionPlayer->GetClipTable(), copy.motionPlayer->GetSpriteSource());
        });
}

void RegisterCopiers() {
    static const bool registered = [] {
        // The map root and map objects carry nothing of their own in a prefab: the builder gives them their
        // cells, data and placement after the copy is made.
        eng::ComponentCopiers::RegisterPlain<MapRootComponent>();
        eng::ComponentCopiers::RegisterPlain<MapObjectComponent>();
        eng::ComponentCopiers::RegisterPlain<ColliderMapObject>();
        // An object layer's renderers are its own parts; its picture and materials come with its set-up.
        eng::ComponentCopiers::RegisterParts<MapObjectLayerView>(
            [](const MapObjectLayerView& original, MapObjectLayerView& copy) {
                copy.id = original.id;
                copy.kind = original.kind;
            },
            &MapObjectLayerView::renderers);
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
        // A marker's animators and body are its own parts; its controllers are shared assets, and its owner,
        // kind and state come with its set-up.
        eng::ComponentCopiers::RegisterParts<FieldActorMarker>(
            [](const FieldActorMarker& original, FieldActorMarker& copy) {
                copy.controllers = original.controllers;
            },
            &FieldActorMarker::animator, &FieldActorMarker::emphasisAnimator, &FieldActorMarker::renderer);
        // A walking character's renderers, visual root and collider are its own parts; its motion set is
        // loaded again onto the copy's renderer (the clip table is shared), and everything it walks, rides
        // and faces is run-time state. A map character's marker, twin renderer and sprite copy are its parts
        // too.
        RegisterCharacter<FieldPlayerActor>();
        RegisterCharacter<FieldNpcActor>(&FieldNpcActor::marker, &FieldNpcActor::twinRenderer,
                                         &FieldNpcActor::actorCopy);
        eng::ComponentCopiers::RegisterParts<FieldActorCopy>(
            {}, &FieldActorCopy::primarySprite, &FieldActorCopy::secondarySprite,
            &FieldActorCopy::meshRenderer, &FieldActorCopy::meshFilter, &FieldActorCopy::root);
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
