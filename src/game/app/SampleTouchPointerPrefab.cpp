/*
 * Builds the touch pointer prefab, registers it and makes copies of it. Register installs the
 * component copiers and files Build under the registry's address; CreateUnder later loads the
 * prefab from that same address and instantiates it. Build attaches the pointer with its fader,
 * rig and animator, then adds the body image, the tap ring and the arrows. The copiers matter
 * because each pointer in use is a copy, whose references must lead to its own parts.
 */
#include "game/app/SampleTouchPointerPrefab.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/app/SampleAreaMapPrefabs.h"
#include "game/app/UiChild.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/PanelPrefabCopies.h"
#include "game/ui/managers/TouchPointer.h"
#include "game/ui/managers/TouchPointerRig.h"

namespace game {

namespace {

using managers::TouchPointer;

// An empty result means there is no store or the registry lacks the name; both callers then do
// nothing. Contains is asked first, so GetAddress runs only for a name that is present.
std::string PointerAddress() {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore() ||
        !registry.Contains(SampleTouchPointerPrefab::kGroup, SampleTouchPointerPrefab::kName))
        return {};
    return registry.GetAddress(SampleTouchPointerPrefab::kGroup, SampleTouchPointerPrefab::kName);
}

// An image that shows a sprite and takes no pointer hits.
eng::Image* PointerImage(eng::GameObject* object, eng::Sprite* sprite, float size) {
    auto* image = object->AddComponent<eng::Image>();
    image->set_sprite(sprite);
    image->set_raycastTarget(false);
    // The size applies to both sides, so the image is square.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(object->transform()))
        rect->set_sizeDelta({size, size});
    return image;
}

void RegisterPointerCopiers() {
    using eng::ComponentCopiers;
    RegisterPanelPrefabCopiers();  // the canvas group's copier among them
    ComponentCopiers::RegisterPlain<TouchPointerRig>();
    // Copying takes two passes. The first copies the fields as they are, so the references still
    // point at the original's parts; the second remaps them to the matching parts of the copy. A
    // new reference field to a part of the prefab needs a line in both, or the copy would go on
    // driving the original's object.
    ComponentCopiers::Register<TouchPointer>(
        [](const TouchPointer& original, TouchPointer& copy) {
            copy.speed = original.speed;
            copy.horizontalOnly = original.horizontalOnly;
            copy.spriteRig = original.spriteRig;
            copy.animator = original.animator;
            copy.fader = original.fader;
            copy.markerExtras = original.markerExtras;
            copy.arrowRoot = original.arrowRoot;
            copy.arrows = original.arrows;
            copy.bodyImages = original.bodyImages;
            copy.bodySprites = original.bodySprites;  // assets: shared by the copies
            copy.markImage = original.markImage;
            copy.unmarkedObjects = original.unmarkedObjects;
            copy.set_enabled(original.enabled());
        },
        [](TouchPointer& copy, const eng::CloneContext& context) {
            context.RemapRef(copy.spriteRig);
            context.RemapRef(copy.animator);
            context.RemapRef(copy.fader);
            context.RemapRef(copy.markerExtras);
            context.RemapRef(copy.arrowRoot);
            context.RemapRef(copy.arrows);
            // bodyImages is a set of lists, so each inner list is remapped in turn.
            for (std::vector<eng::Ref<eng::Image>>& images : copy.bodyImages)
                context.RemapRef(images);
            context.RemapRef(copy.markImage);
            context.RemapRef(copy.unmarkedObjects);
        });
}

}  // namespace

void SampleTouchPointerPrefab::Register() {
    RegisterPointerCopiers();
    const std::string address = PointerAddress();
    // An address the catalogue already holds is left alone, so calling Register again does not
    // replace the builder.
    if (!address.empty() && !eng::PrefabCatalog::Contains(address))
        eng::PrefabCatalog::Register(address, Build);
}

void SampleTouchPointerPrefab::Build(eng::GameObject* root) {
    auto* pointer = root->AddComponent<TouchPointer>();
    pointer->speed = kFollowSpeed;
    pointer->fader = root->AddComponent<eng::CanvasGroup>();
    // The pointer starts fully transparent. Its group also lets raycasts through and takes no
    // input, so the pointer cannot block the controls beneath it.
    pointer->fader->set_alpha(0.0f);
    pointer->fader->set_blocksRaycasts(false);
    pointer->fader->set_interactable(false);
    pointer->spriteRig = root->AddComponent<TouchPointerRig>();
    // The appear and disappear states play once each; the pointer switches its animator on for them.
    auto* animator = root->AddComponent<eng::Animator>();
    animator->DefineState(TouchPointer::kAppearState, false, kAnimationSeconds);
    animator->DefineState(TouchPointer::kDisappearState, false, kAnimationSeconds);
    animator->set_enabled(false);
    pointer->animator = animator;

    // The map icon atlas lends the pointer its sprites; without it the images show no sprite.
    eng::SpriteAtlas* atlas = nullptr;
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (registry.HasStore() &&
        registry.Contains(SampleAreaMapPrefabs::kGroup, SampleAreaMapPrefabs::kAtlasName))
        atlas = eng::Engine::Current().assets().LoadAtlas(
            registry.GetAddress(SampleAreaMapPrefabs::kGroup, SampleAreaMapPrefabs::kAtlasName));
    // Returns null for each name when no atlas was loaded, so the images can be built the same way
    // either way.
    auto sprite = [atlas](const char* name) { return atlas != nullptr ? atlas->GetSprite(name) : nullptr; };

    eng::Sprite* marker = sprite("map_marker");
    // The two sprites are alternatives for the one body image, which starts out showing the first,
    // the marker.
    pointer->bodySprites[0] = {marker, sprite("map_party")};
    pointer->bodyImages[0] = {PointerImage(UiChild(root, "Body"), marker, 48.0f)};

    eng::GameObject* tapExtra = UiChild(root, "TapRing");
    PointerImage(tapExtra, sprite("map_point"), 64.0f);
    // The ring is hidden at the start and reachable through markerExtras.
    tapExtra->SetActive(false);
    pointer->markerExtras = {tapExtra};

    eng::GameObject* arrowRoot = UiChild(root, "Arrows");
    for (int i = 0; i < kArrowCount; ++i) {
        eng::GameObject* arrow = UiChild(arrowRoot, ("Arrow" + std::to_string(i)).c_str());
        // Arrow 0 points the way; the smaller ones fan out beside it.
        PointerImage(arrow, sprite("map_player"), i == 0 ? 24.0f : 16.0f);
        // Arrows are stored as transforms in index order, so entry 0 is the larger one of 24 and
        // the rest are 16.
        pointer->arrows.emplace_back(arrow->transform());
    }
    // Deactivating the parent hides all the arrows at once; the arrows themselves stay active and
    // show again with it.
    arrowRoot->SetActive(false);
    pointer->arrowRoot = arrowRoot;
}

// Gives null when the address is unknown, the catalogue has no builder for it or the load fails,
// so the caller must check. Register has to run before this can succeed.
managers::TouchPointer* SampleTouchPointerPrefab::CreateUnder(eng::Transform* parent) {
    const std::string address = PointerAddress();
    if (address.empty() || !eng::PrefabCatalog::Contains(address))
        return nullptr;
    eng::GameObject* prefab = eng::Engine::Current().assets().LoadPrefab(address);
    if (prefab == nullptr)
        return nullptr;
    eng::GameObject* made = eng::Instantiate(prefab, parent, false);
    // The copy is handed back inactive, so nothing shows until it is activated.
    made->SetActive(false);
    return made->GetComponent<TouchPointer>();
}

}  // namespace game
