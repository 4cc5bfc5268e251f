/*
 * Supplies three area map prefabs as builder functions that the prefab catalogue keeps under
 * addresses looked up in the object registry. Register resolves the names and files the builders;
 * a builder later receives a root object, adds the main component to it, hangs child objects below
 * and links them through the component's public fields. Textures and the atlas go through the same
 * name lookup, so the registry needs its store before a build for them to be found.
 */
#include "game/app/SampleAreaMapPrefabs.h"

#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/app/SampleAreaMapSettings.h"
#include "game/app/UiChild.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/MapBackgroundView.h"
#include "game/ui/managers/MapMarkerOverlay.h"
#include "game/ui/managers/MiniMapView.h"
#include "game/ui/managers/SpriteIconSet.h"
#include "game/ui/managers/SpriteWidget.h"

namespace game {

namespace {

void SetAreaMapSize(eng::GameObject* object, const eng::Vector2& size) {
    // An object whose transform is not a RectTransform has no size to set and is left alone.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(object->transform()))
        rect->set_sizeDelta(size);
}

// The registry's address of a name of the group; empty when the registry lacks it.
std::string AreaMapAddress(const char* name) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // No store, no group and no such name all end in the empty string, which the callers take as
    // "not there".
    if (!registry.HasStore())
        return {};
    const RegistryGroup* group = registry.GetGroup(SampleAreaMapPrefabs::kGroup);
    const std::string* address = group != nullptr ? group->Find(name) : nullptr;
    return address != nullptr ? *address : std::string();
}

eng::Texture2D* AreaMapTexture(const char* name) {
    const std::string address = AreaMapAddress(name);
    return address.empty() ? nullptr : eng::Engine::Current().assets().LoadTexture(address);
}

// A hidden template of one marker: a sprite widget over its image.
eng::GameObject* AreaMapMarkerTemplate(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = UiChild(parent, name);
    auto* widget = object->AddComponent<SpriteWidget>();
    widget->image = object->AddComponent<eng::Image>();
    object->SetActive(false);
    return object;
}

void RegisterAreaMapBuilder(const char* name, eng::PrefabCatalog::Builder builder) {
    const std::string address = AreaMapAddress(name);
    // With the Contains check a repeated Register leaves the builder filed first in place.
    if (!address.empty() && !eng::PrefabCatalog::Contains(address))
        eng::PrefabCatalog::Register(address, std::move(builder));
}

}  // namespace

// Addresses are looked up at the moment of the call, so the registry needs its store first; a call
// before that files nothing.
void SampleAreaMapPrefabs::Register() {
    RegisterAreaMapBuilder(kIconSetName, BuildIconSet);
    RegisterAreaMapBuilder(kMiniMapName, BuildMiniMap);
    RegisterAreaMapBuilder(kAreaMapName, BuildAreaMap);
}

void SampleAreaMapPrefabs::BuildIconSet(eng::GameObject* root) {
    auto* icons = root->AddComponent<SpriteIconSet>();
    const std::string atlas = AreaMapAddress(kAtlasName);
    icons->atlasAddress = atlas;
    if (!atlas.empty())
        icons->atlas = eng::Engine::Current().assets().LoadAtlas(atlas);
    // The place in the list is the kind: the three empty names keep 2 to 4 taken, so that
    // "map_party" lands on 5.
    icons->kindNames = {"map_player", "map_exit", "", "", "", "map_party", "map_marker", "map_point"};
    // An icon id gets here through the settings' table: a pair [11, 1] there leads to "map_shop".
    icons->indexNames = {"map_inn", "map_shop", "map_elder", "map_signpost", "map_gate"};
}

void SampleAreaMapPrefabs::BuildMiniMap(eng::GameObject* root) {
    auto* view = root->AddComponent<MiniMapView>();
    // Copied at build time, so settings applied later change only the mini-maps built after them.
    const eng::Vector2 size = SampleAreaMapSettings::MiniMapViewSize();
    SetAreaMapSize(root, size);
    eng::GameObject* map = UiChild(root, "Map");
    SetAreaMapSize(map, size);
    view->mapImage = map->AddComponent<eng::RawImage>();
    view->mapImage->set_material(eng::Material::Create("UI/Clip", "MiniMapClip"));
    eng::GameObject* frame = UiChild(root, "Frame");
    SetAreaMapSize(frame, size);
    view->frameGraphic = frame->AddComponent<eng::Image>();
    view->frameGraphic->set_material(eng::Material::Create("UI/Clip", "MiniMapFrameClip"));
    view->frameTexture = AreaMapTexture(kFrameTextureName);
    view->maskTexture = AreaMapTexture(kMaskTextureName);
    view->markerParent = UiChild(root, "Markers");
    // The templates hang on the root beside "Markers", not in it, so the marker parent starts with
    // no children of its own.
    view->markerTemplate = AreaMapMarkerTemplate(root, "MarkerTemplate");
    view->playerMarkerTemplate = AreaMapMarkerTemplate(root, "PlayerTemplate");
}

void SampleAreaMapPrefabs::BuildAreaMap(eng::GameObject* root) {
    auto* overlay = root->AddComponent<MapMarkerOverlay>();
    SetAreaMapSize(root, {800.0f, 800.0f});
    eng::GameObject* background = UiChild(root, "Background");
    overlay->background = background->AddComponent<MapBackgroundView>();
    // The view sits on the outer object and the image on this child, so the picture has a
    // transform separate from the view's.
    eng::GameObject* picture = UiChild(background, "Picture");
    SetAreaMapSize(picture, {800.0f, 800.0f});
    overlay->background->backgroundImage = picture->AddComponent<eng::Image>();
    overlay->slotParent = UiChild(root, "Slots")->transform();
    overlay->slotPrefab = AreaMapMarkerTemplate(root, "SlotTemplate");
    overlay->mirrorRect = dynamic_cast<eng::RectTransform*>(UiChild(root, "Mirror")->transform());
    overlay->sideImage = UiChild(root, "Side")->AddComponent<eng::Image>();
}

}  // namespace game
