/*
 * Turns a loaded field map into what a view draws: tile chunks, layer materials and a tile
 * material. The base class keeps what the field sets and passes camera movement to its tile
 * renderer; the flat view adds settings read from the map's text properties and builds materials
 * from them. Its set-up runs in a fixed order: base state and chunks, release of the previous
 * map's materials, layer settings, slots, tile material. The last two read the settings and do
 * nothing without them. A lifetime token expires at each set-up and on destruction.
 */
#include "game/field/view/MapViewLayer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/core/mapfile/PropertyApplier.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapObjectFactory.h"
#include "game/field/render/MapLayerSettings.h"
#include "game/field/render/MapTileMaterials.h"
#include "game/field/render/MaterialPropertyAnimator.h"

namespace game {

void MapViewLayer::SetUp(FieldEntity* map, FieldMapBuilder* layerSource, std::shared_ptr<MapViewData> data) {
    map_ = map;
    data_ = std::move(data);
    // The view counts as not ready until FinishSetUp is called, even when this set-up repeats an
    // earlier one.
    ready_ = false;
    markersActive_ = false;
    if (map != nullptr)
        BuildLayerRenderer(*map, layerSource);
}

void MapViewLayer::SetLayerRenderer(MapLayerRenderer* renderer) {
    layerRenderer_ = eng::Ref<MapLayerRenderer>(renderer);
}

void MapViewLayer::BuildLayerRenderer(const FieldEntity& map, FieldMapBuilder* builder) {
    MapLayerRenderer* renderer = layerRenderer_.get();
    const FieldMapView* view = map.GetMapView().get();
    if (renderer == nullptr || view == nullptr || view->tileMap.TileMesh == nullptr ||
        view->GetMapData() == nullptr)
        return;
    if (builder == nullptr) {
        eng::Debug::LogErrorFormat(
            "map '{}': the view's layer renderer has no map builder to make its chunks", map.GetName());
        return;
    }
    // The loop axes go to the renderer as bits: X alone gives 1, Y alone 2, both 3 and neither 0.
    bool loopX = false;
    bool loopY = false;
    map.GetFlip(loopX, loopY);
    // The chunk callback below captures this factory by reference, so the builder must outlive
    // each call made through it.
    MapObjectFactory& factory = builder->GetObjectFactory();
    // The tile grid covers the map's area (the whole tile map unless its object map cuts it): its tiles are
    // indexed by the area's columns and rows.
    renderer->Build(
        {view->tileMap.TileMesh, view->area.width, view->area.height, (loopX ? 1 : 0) | (loopY ? 2 : 0),
         map.GetName()},
        [&factory](const MapLayer& layer, const eng::Vector2& size, const std::string& suffix,
                   const TileLayerMesh* first) { return factory.CreateChunk(layer, size, suffix, first); },
        nullptr, false);
}

void MapViewLayer::UpdateLayerRenderer() {
    if (MapLayerRenderer* renderer = layerRenderer_.get()) {
        renderer->UpdateFrame();
        renderer->RefreshAnimatedTiles();
    }
}

void MapViewLayer::OnFollow(const eng::Vector3& desired, const eng::Vector3& shift, bool unclamped) {
    // The stored point takes no account of the unclamped flag: desired x 10 with shift x 2 is kept
    // as 12. The renderer gets the three values separately.
    followPoint_ = desired + shift;
    if (MapLayerRenderer* renderer = layerRenderer_.get())
        renderer->SetCameraPosition(desired, shift, unclamped);
}

void MapViewLayer::Destroy() {
    map_ = nullptr;
    data_ = nullptr;
    if (MapLayerRenderer* renderer = layerRenderer_.get())
        eng::Object::Destroy(renderer->gameObject());
    eng::Object::Destroy(gameObject());
}

void MapViewLayer::TakeOver(const MapViewLayer& other) {
    if (&other == this)
        return;
    // Only what the field set on the other view is copied. The map, drawing data, renderer, size,
    // entry list and view objects stay this view's own.
    tileState_ = other.tileState_;
    layerEntries_ = other.layerEntries_;
    followPoint_ = other.followPoint_;
    displayPoint_ = other.displayPoint_;
    markersActive_ = other.markersActive_;
    ++takeOverCount_;
}

std::int32_t MapViewLayer::GetWidthLimit() const {
    // The cast drops the fraction: a size of 640.5 and a window of 480.9 give 480. Before SetView
    // has given a window, viewSize_ limits the result just the same.
    return static_cast<std::int32_t>(std::min(size_.x, viewSize_.x));
}

std::int32_t MapViewLayer::GetHeightLimit() const {
    return static_cast<std::int32_t>(std::min(size_.y, viewSize_.y));
}

}  // namespace game

namespace game {

FlatMapView::FlatMapView() = default;
FlatMapView::~FlatMapView() = default;

namespace {
bool StartsWithText(const std::string& text, const std::string& prefix) {
    // compare cuts the count to the text's length, so a text shorter than the prefix is simply
    // unequal and nothing is thrown.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// "from,to,seconds" as three floats; none when it does not read or the seconds are not above 0.
std::optional<render::LayerAnimation> ReadLayerAnimation(const std::string& key, const std::string& text) {
    std::array<float, 3> values{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t comma = text.find(',', start);
        // The first two parts must end at a comma and the third must not. "0,1" fails at the
        // second part because no comma follows, and "0,1,2,3" fails at the third because one does.
        if ((i < 2) == (comma == std::string::npos))
            return std::nullopt;
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Each part is wrapped as a float property so that it goes through the same conversion as
        // the map's other properties.
        MapProperty number{"", "float", part};
        const std::optional<PropertyValue> value = PropertyApplier::Convert(number);
        if (!value.has_value() || !std::holds_alternative<float>(*value))
            return std::nullopt;
        values[i] = std::get<float>(*value);
        // After the last part comma is npos and this wraps to 0, but the loop ends before start is
        // read again.
        start = comma + 1;
    }
    // Written as a negation so that NaN is refused along with zero and negative seconds.
    if (!(values[2] > 0.0f))
        return std::nullopt;
    return render::LayerAnimation{key, values[0], values[1], values[2]};
}
}  // namespace

std::unique_ptr<render::MapLayerSettings> FlatMapView::ReadLayerSettings(const TileMapDocument& map) {
    auto settings = std::make_unique<render::MapLayerSettings>();
    settings->mapWidth = static_cast<float>(map.width);
    settings->mapHeight = static_cast<float>(map.height);
    settings->defaultParameters = std::make_shared<LayerParameterSet>();
    // The defaults must be complete before the loop, since a layer with its own parameters starts
    // from a copy of them.
    PropertyApplier::Apply(*settings->defaultParameters, map.properties, "layer.%");
    for (std::int32_t layer = 9; layer <= 12; ++layer) {
        auto slot = std::make_shared<render::MapLayerSlot>();
        // The closing dot keeps layer numbers apart: "layer9." does not match a property named
        // "layer90.x".
        const std::string prefix = "layer" + std::to_string(layer) + ".";
        const std::string animatePrefix = prefix + "animate.";
        bool ownParameters = false;
        for (const MapProperty& property : map.properties) {
            if (!StartsWithText(property.name, prefix))
                continue;
            const std::string name = property.name.substr(prefix.size());
            if (name == "intensity") {
                const std::optional<PropertyValue> value = PropertyApplier::Convert(property);
                if (value.has_value() && std::holds_alternative<float>(*value)) {
                    slot->settings = std::make_shared<MapLayerMaterials::LayerSettings>();
                    slot->settings->strength = std::get<float>(*value);
                }
            } else if (StartsWithText(property.name, animatePrefix)) {
                // For "layer10.animate.speed" the key is "speed", the name the animation is stored
                // under.
                const std::string key = property.name.substr(animatePrefix.size());
                if (std::optional<render::LayerAnimation> animation = ReadLayerAnimation(key, property.value))
                    slot->animations.push_back(*animation);
                else
                    eng::Debug::LogErrorFormat("map layer property '{}': '{}' is not \"from,to,seconds\"",
                                               property.name, property.value);
            } else if (LayerParameterSet::Properties().Find(name) != nullptr) {
                // Only noted here; the values are applied together after the loop, once the
                // layer's own set exists. A name the parameter set does not know is passed over.
                ownParameters = true;
            }
        }
        // An animated slot keeps its values to itself: it has its own set.
        if (ownParameters || !slot->animations.empty()) {
            slot->parameters = std::make_shared<LayerParameterSet>(*settings->defaultParameters);
            // Applied over the copied defaults, so a parameter this layer does not name keeps the
            // map-wide value.
            PropertyApplier::Apply(*slot->parameters, map.properties, prefix + "%");
        }
        settings->slots[static_cast<std::size_t>(MapLayerMaterials::LayerToIndex(layer))] = std::move(slot);
    }
    return settings;
}

void FlatMapView::SetUp(FieldEntity* map, FieldMapBuilder* layerSource, std::shared_ptr<MapViewData> data) {
    MapViewLayer::SetUp(map, layerSource, std::move(data));
    // A new map: handlers and animators of the last one stop.
    token_ = std::make_shared<const int>(0);
    registeredMembers_ = 0;
    // Runs before the document check, so setting up with no map or no map data also leaves the
    // view without the old materials.
    ReleaseSlots();
    layerSettings_.reset();
    const TileMapDocument* document =
        map != nullptr && map->GetMapView() != nullptr ? map->GetMapView()->GetMapData() : nullptr;
    if (document == nullptr)
        return;
    layerSettings_ = ReadLayerSettings(*document);
    // Without a camera manager the slot list stays empty until SetUpSlots is called; the tile
    // material below does not wait for it.
    if (CameraManager::HasInstance() && CameraManager::Instance() != nullptr)
        SetUpSlots();
    SetUpTileMaterial(*map);
}

std::optional<TileSetMaterialSource> FlatMapView::ReadTileSetSource(const MapTileInfo& tileMap) {
    const MapTileset* tileset = FieldMapBuilder::DrawnTileset(tileMap);
    if (tileset == nullptr)
        return std::nullopt;
    TileSetMaterialSource source;
    // The starting folder, which a "tile.folder" property replaces.
    source.folder = FieldMapBuilder::kTileTextureGroup;
    PropertyApplier::Apply(source.parameters, tileset->properties, "tile.%");
    for (const MapProperty& property : tileset->properties) {
        if (property.name == "tile.textures") {
            source.textureNames = property.value;
        } else if (property.name == "tile.folder") {
            source.folder = property.value;
        } else if (property.name == "tile.flags") {
            const std::optional<PropertyValue> value = PropertyApplier::Convert(property);
            // A value that is not an integer is logged and leaves the flags at their default; the
            // rest of the tile set is still read.
            if (value.has_value() && std::holds_alternative<std::int32_t>(*value))
                source.flags = std::get<std::int32_t>(*value);
            else
                eng::Debug::LogErrorFormat("tile set property '{}': '{}' is not an integer", property.name,
                                           property.value);
        }
    }
    // One tile with animation frames is enough to mark the whole set as animated; a set with no
    // tiles is not.
    source.animated = std::any_of(tileset->tiles.begin(), tileset->tiles.end(),
                                  [](const MapTilesetTile& tile) { return !tile.animation.empty(); });
    return source;
}

void FlatMapView::SetUpTileMaterial(const FieldEntity& map) {
    const FieldMapView* view = map.GetMapView().get();
    if (layerSettings_ == nullptr || view == nullptr)
        return;
    const std::optional<TileSetMaterialSource> source = ReadTileSetSource(view->tileMap);
    if (!source.has_value())
        return;
    eng::Material* material = eng::Material::Create(kTileMaterialShader, "FlatMapViewTiles");
    // Stored before Apply runs, so ReleaseSlots can destroy the material even if Apply throws.
    tileMaterial_ = material;
    if (view->tileMap.TileMesh != nullptr)
        material->SetTexture(MapLayerMaterials::kMainTextureProperty,
                             dynamic_cast<eng::Texture*>(view->tileMap.TileMesh->texture.get()));
    auto target = std::make_unique<TileMapMaterialTarget>();
    try {
        MapTileMaterials::Apply(layerSettings_.get(), *target, material, *source);
    } catch (const std::exception& error) {
        // The map is still entered; its tiles draw with what the material holds so far.
        eng::Debug::LogErrorFormat("map '{}': the tile material is not complete: {}", view->name,
                                   error.what());
    }
    // Kept after a failed Apply too, because ReleaseSlots finds the materials to destroy through
    // this target.
    tileTarget_ = std::move(target);
}

void FlatMapView::SetUpSlots() {
    if (layerSettings_ == nullptr)
        return;
    // Sized for every slot so that a slot number is its index; odd slots and those without
    // settings stay null.
    slotMaterials_.assign(MapLayerMaterials::kSlotCount, eng::Ref<eng::Material>());
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(MapLayerMaterials::kSlotCount); ++slot) {
        if (slot % 2 != 0 || layerSettings_->slots[static_cast<std::size_t>(slot)] == nullptr)
            continue;
        eng::Material* material =
            eng::Material::Create(kLayerMaterialShader, "FlatMapViewSlot" + std::to_string(slot));
        // Stored before SetupSlot receives this view as the owner, so GetSlotMaterial already
        // answers the material during that call.
        slotMaterials_[static_cast<std::size_t>(slot)] = material;
        MapLayerMaterials::SetupSlot(*this, material, slot);
    }
}

// The copied shared pointers also keep each animator alive through the pass if a callback clears
// the list. An animator registered during the pass takes its first step on the next call.
void FlatMapView::UpdateLayerAnimators() {
    // A copy: an animator's callback may set the slots up again.
    for (const std::shared_ptr<MaterialPropertyAnimator>& animator :
         std::vector<std::shared_ptr<MaterialPropertyAnimator>>(animators_))
        animator->Update();
}

eng::Material* FlatMapView::GetSlotMaterial(std::int32_t slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slotMaterials_.size())
        return nullptr;
    return slotMaterials_[static_cast<std::size_t>(slot)].get();
}

void FlatMapView::RegisterAnimator(std::shared_ptr<MaterialPropertyAnimator> animator) {
    // Null is dropped here because UpdateLayerAnimators calls each listed animator without a
    // check.
    if (animator != nullptr)
        animators_.push_back(std::move(animator));
}

void FlatMapView::OnSlotFloat(std::int32_t slot, const std::string& name, float value) {
    // The value goes into the view's layer settings under the slot's number; this method does not
    // touch the slot's material itself.
    MaterialPropertyAnimator::SetFloatByName(layerSettings_.get(), slot, name, value);
}

void FlatMapView::OnSlotColor(std::int32_t slot, const std::string& name, const eng::Color& colour) {
    MaterialPropertyAnimator::SetVectorByName(layerSettings_.get(), slot, name,
                                              eng::Vector4{colour.r, colour.g, colour.b, colour.a});
}

void FlatMapView::OnMemberRegistered(GroupMember& /*member*/) {
    // A member is registered before its look is complete (its renderers come later), so it takes the
    // layer materials from the map controller, at the end of the map's entry and whenever it changes
    // layer; here it is only counted.
    ++registeredMembers_;
}

// Shared by a new set-up and the view's destruction. It may run before anything was built: empty
// lists and a missing target are passed over.
void FlatMapView::ReleaseSlots() {
    // Animators leave the list before the slot materials are destroyed, so a later update cannot
    // step them.
    animators_.clear();
    for (const eng::Ref<eng::Material>& material : slotMaterials_)
        if (material)
            eng::Object::Destroy(material.get());
    slotMaterials_.clear();
    if (tileTarget_ != nullptr)
        for (const eng::Ref<eng::Material>& material : tileTarget_->materials)
            if (material)
                eng::Object::Destroy(material.get());
    // The target holds the references the loop above walks, so it is released only after its
    // materials are destroyed.
    tileTarget_.reset();
    if (tileMaterial_)
        eng::Object::Destroy(tileMaterial_.get());
    tileMaterial_ = nullptr;
}

void FlatMapView::OnDestroy() {
    // Dropped without a replacement, unlike in SetUp: weak holders of the token find it expired
    // before the materials go, and a token asked for afterwards is already empty.
    token_.reset();
    ReleaseSlots();
}

}  // namespace game
