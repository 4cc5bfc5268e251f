/*
 * Builds and drives a map's object layers alongside the tile chunks of the base renderer.
 * BuildChunks sorts the selected layers and sends each by its kind: 2 becomes a chunk pair, 1 and
 * 3 become object layers under root A and root B, and other kinds are skipped. objectLayers_ keeps
 * the object layers in that sorted order, and later calls for frames, visibility, fades, scroll
 * and materials reach them through it, either as a group or as the one FindObjectLayer picks by id
 * and kind. Initialize has to run before object layers are built, because it makes the two roots.
 */
#include "game/field/render/MapObjectLayerRenderer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/field/render/MapObjectLayerTransition.h"
#include "game/field/render/MapObjectLayerView.h"

namespace game {

namespace {

// A layer without a source gets id 0, so several such layers of one kind share it and
// FindObjectLayer returns the first of them.
std::int32_t ObjectLayerIdOf(const MapLayer& record) {
    return record.source != nullptr ? record.source->id : 0;
}

}  // namespace

// Takes effect at the next BuildChunks; layers already made stay as they are. Both may be empty:
// MakeObjectLayer then makes a plain MapObjectLayerView, and the finishing step is skipped.
void MapObjectLayerRenderer::SetObjectLayerFactory(ObjectLayerFactory factory, RecordFinisher finisher) {
    factory_ = std::move(factory);
    finisher_ = std::move(finisher);
}

void MapObjectLayerRenderer::Initialize(const eng::Vector2& viewSize) {
    MapLayerRenderer::Initialize(viewSize);
    objectRootA_ = eng::GameObject::Create(kRootAName);
    objectRootA_->transform()->SetParent(transform(), false);
    objectRootB_ = eng::GameObject::Create(kRootBName);
    objectRootB_->transform()->SetParent(transform(), false);
}

// The pointers lead into map.layers, so they hold only while that container is neither changed nor
// destroyed. The marker excludes a layer wherever it stands in the name, not just at the start.
std::vector<const MapLayer*> MapObjectLayerRenderer::SelectLayers(const MapTileGrid& map) const {
    std::vector<const MapLayer*> layers;
    for (const MapLayer& layer : map.layers)
        if (layer.name.find(kExcludedLayerMarker) == std::string::npos)
            layers.push_back(&layer);
    return layers;
}

MapObjectLayerView* MapObjectLayerRenderer::MakeObjectLayer(const MapLayer& record) {
    const eng::Vector2 size{kNativeWidth * GetObjectLayerScale(), kNativeHeight * GetObjectLayerScale()};
    MapObjectLayerView* layer = nullptr;
    if (factory_) {
        layer = factory_(record, size);
    } else {
        layer = eng::GameObject::Create(record.name)->AddComponent<MapObjectLayerView>();
        layer->SetViewSize(size);
    }
    // A factory may return null; throwing here stops the build before this layer is parented or
    // listed.
    if (layer == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("The object layer '{}' of kind {} was not made", record.name, record.kind));
    // Set on factory-made layers too, because FindObjectLayer and the by-kind visibility calls
    // match on these fields.
    layer->id = ObjectLayerIdOf(record);
    layer->kind = record.kind;
    return layer;
}

void MapObjectLayerRenderer::BuildChunks(const ChunkFactory& factory, MapLayerEffects* effects,
                                         bool /*flag*/) {
    // The old object layers go first, even when there is no map data; the build then finishes with
    // a count of 0.
    RemoveObjectLayers();
    std::int32_t count = 0;
    if (GetMapData() != nullptr) {
        std::vector<const MapLayer*> records = SelectLayers(*GetMapData());
        // A stable sort keeps layers that compare equal in their map order, which matters because
        // the order decides the depth shift, the render queue and the chunk numbering below.
        std::stable_sort(records.begin(), records.end(), CompareLayers);
        for (const MapLayer* record : records) {
            if (record->kind == 2) {
                CreateChunkPair(factory, *record, count);
                // Only kind 2 layers advance the count, so object layers leave no gap in the
                // numbers handed to CreateChunkPair.
                count += ChunksPerLayer();
                continue;
            }
            if (record->kind != 1 && record->kind != 3)
                continue;
            MapObjectLayerView* layer = MakeObjectLayer(*record);
            eng::Transform* root = (record->kind == 1 ? objectRootA_ : objectRootB_)->transform();
            if (record->kind == 1) {
                // Each child already under the root moves one unit along z before the new layer
                // joins. Starting from an empty root, three kind 1 layers end up shifted by 2, 1
                // and 0 in build order.
                for (std::int32_t i = 0; i < root->childCount(); ++i) {
                    eng::Transform* child = root->GetChild(i);
                    eng::Vector3 at = child->position();
                    at.z += 1.0f;
                    child->set_position(at);
                }
                // The children are counted before the new layer is parented, so under an empty
                // root the first layer gets kBaseRenderQueue itself and the second gets one more.
                const std::int32_t queue = kBaseRenderQueue + root->childCount();
                for (eng::Material* material : layer->GetMaterials())
                    material->renderQueue = queue;
            }
            layer->transform()->SetParent(root, false);
            // The finisher and the effects receive a kind 1 layer only once it has its render
            // queue and its parent; kind 3 layers go to neither.
            if (record->kind == 1) {
                if (finisher_)
                    finisher_(*record, *layer);
                if (effects != nullptr)
                    effects->RegisterObjectLayer(*layer, *record);
            }
            objectLayers_.emplace_back(layer);
        }
    }
    AssignChunkEffects(count, effects);
    Refresh();
}

// A layer is released before its game object is destroyed. The entry is erased whether or not its
// layer is still alive, so the loop always moves on.
void MapObjectLayerRenderer::RemoveObjectLayers() {
    while (!objectLayers_.empty()) {
        if (MapObjectLayerView* layer = objectLayers_.front().get()) {
            layer->Release();
            eng::Object::Destroy(layer->gameObject());
        }
        objectLayers_.erase(objectLayers_.begin());
    }
}

// Releases the layers and forgets them, then lets the base clear its chunks; destroying the
// layers' game objects is the work of RemoveObjectLayers, not of this method.
void MapObjectLayerRenderer::ClearChunks() {
    for (const eng::Ref<MapObjectLayerView>& layer : objectLayers_)
        if (layer)
            layer->Release();
    objectLayers_.clear();
    MapLayerRenderer::ClearChunks();
}

void MapObjectLayerRenderer::Rebuild(const eng::Vector2& viewSize, const eng::Vector3& position,
                                     const eng::Vector3& cameraPosition, bool flag) {
    // The base class must be named here: unqualified, the bool argument would pick the overload
    // below, which calls back into this one without end.
    MapLayerRenderer::Rebuild(viewSize, position, false, flag);
    for (const eng::Ref<MapObjectLayerView>& layer : objectLayers_)
        if (layer) {
            layer->SetViewSize(viewSize);
            layer->SetCameraPosition({cameraPosition.x, cameraPosition.y});
        }
}

// This form of the call carries no camera position, so the given position serves as both.
void MapObjectLayerRenderer::Rebuild(const eng::Vector2& viewSize, const eng::Vector3& position,
                                     bool /*ignored*/, bool flag) {
    Rebuild(viewSize, position, position, flag);
}

void MapObjectLayerRenderer::SetObjectLayerPosition(const eng::Vector3& position) {
    for (const eng::Ref<MapObjectLayerView>& layer : objectLayers_)
        if (layer)
            layer->SetCameraPosition({position.x, position.y});
}

void MapObjectLayerRenderer::UpdateFrame() {
    MapLayerRenderer::UpdateFrame();
    for (const eng::Ref<MapObjectLayerView>& layer : objectLayers_)
        if (layer)
            layer->UpdateFrame();
}

// Walks every layer of the map data, including those SelectLayers leaves out, and resets their
// tile animations before the base does its own reset.
void MapObjectLayerRenderer::ResetAll() {
    if (GetMapData() != nullptr)
        for (const MapLayer& record : GetMapData()->layers)
            if (record.hasAnimatedTiles && record.animatedTiles != nullptr)
                for (const std::shared_ptr<TileAnimation>& tile : *record.animatedTiles)
                    if (tile != nullptr)
                        tile->Reset();
    MapLayerRenderer::ResetAll();
}

// The layer number counts only for kind 2. For another kind every live object layer of that kind
// is switched together, and flag is passed on inverted, just as IsLayerVisibleByKind does when it
// asks.
void MapObjectLayerRenderer::SetLayerVisibleByKind(std::int32_t layer, bool visible, bool flag,
                                                   std::int32_t kind) {
    if (kind == 2) {
        SetLayerVisible(layer, visible, flag);
        return;
    }
    for (const eng::Ref<MapObjectLayerView>& objectLayer : objectLayers_)
        if (objectLayer && objectLayer->kind == kind)
            objectLayer->SetVisible(!flag, visible);
}

// For object layers the first live one of the kind answers for the whole kind; with none the
// answer is false.
bool MapObjectLayerRenderer::IsLayerVisibleByKind(std::int32_t layer, bool flag, std::int32_t kind) const {
    if (kind == 2)
        return IsLayerVisible(layer, flag);
    for (const eng::Ref<MapObjectLayerView>& objectLayer : objectLayers_)
        if (objectLayer && objectLayer->kind == kind)
            return objectLayer->IsVisible(!flag);
    return false;
}

// An id is matched only together with its kind, so layers of different kinds may carry the same
// one. A missing layer throws, which lets the callers use the reference without a check.
MapObjectLayerView& MapObjectLayerRenderer::FindObjectLayer(std::int32_t id, std::int32_t kind) const {
    for (const eng::Ref<MapObjectLayerView>& layer : objectLayers_)
        if (layer && layer->kind == kind && layer->id == id)
            return *layer;
    throw eng::InvalidOperationException(fmt::format("The map has no object layer {} of kind {}", id, kind));
}

void MapObjectLayerRenderer::ShowObjectLayer(std::int32_t id, std::int32_t kind, float duration) {
    FindObjectLayer(id, kind).FadeIn(duration);
}

void MapObjectLayerRenderer::HideObjectLayer(std::int32_t id, std::int32_t kind, float duration) {
    FindObjectLayer(id, kind).FadeOut(duration);
}

void MapObjectLayerRenderer::SetObjectLayerScrollEnabled(std::int32_t id, std::int32_t kind, bool enabled) {
    FindObjectLayer(id, kind).SetScrollEnabled(enabled);
}

void MapObjectLayerRenderer::SetObjectLayerScroll(std::int32_t id, std::int32_t kind, bool enabled,
                                                  float speedX, float speedY) {
    FindObjectLayer(id, kind).SetScroll(enabled, speedX, speedY);
}

// Searches kind 3 only and throws when the id is not there. A layer that is found but is not a
// MapObjectLayerTransition is left alone, and the callback is then dropped without being called.
void MapObjectLayerRenderer::StartObjectLayerTransition(std::int32_t id, float from, float to,
                                                        std::function<void()> callback) {
    if (auto* layer = dynamic_cast<MapObjectLayerTransition*>(&FindObjectLayer(id, 3)))
        layer->StartTransition(from, to, std::nullopt, std::move(callback));
}

void MapObjectLayerRenderer::StartObjectLayerTimedTransition(std::int32_t id, float from, float to,
                                                             float duration, std::function<void()> callback) {
    if (auto* layer = dynamic_cast<MapObjectLayerTransition*>(&FindObjectLayer(id, 3)))
        layer->StartTransition(from, to, duration, std::move(callback));
}

void MapObjectLayerRenderer::SetObjectLayerColor(const std::string& shaderName, std::int32_t property,
                                                 const eng::Color& colour) {
    for (const eng::Ref<MapObjectLayerView>& layer : objectLayers_)
        if (layer)
            layer->SetMaterialColor(shaderName, property, colour);
}

void MapObjectLayerRenderer::SetObjectLayerFloat(const std::string& shaderName, std::int32_t property,
                                                 float value) {
    for (const eng::Ref<MapObjectLayerView>& layer : objectLayers_)
        if (layer)
            layer->SetMaterialFloat(shaderName, property, value);
}

// Having no list lets every chunk through to the shader test, while a list that is present but
// empty lets none through. Chunks without a material are skipped, and the shader name has to match
// exactly.
void MapObjectLayerRenderer::ForEachPassingChunk(const std::string& shaderName,
                                                 const std::optional<std::vector<std::int32_t>>& layers,
                                                 const std::function<void(eng::Material&)>& action) const {
    const std::vector<eng::Ref<TileLayerMesh>>& chunks = GetChunks();
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        // A listed layer matches one chunk index, 2 x layer - 18: layer 9 gives 0, 10 gives 2 and
        // 12 gives 6. Odd indices therefore never match a list, and a layer below 9 gives a
        // negative index that matches nothing. Listing a layer twice still runs the action once
        // per chunk.
        if (layers && std::none_of(layers->begin(), layers->end(), [i](std::int32_t layer) {
                return static_cast<std::int32_t>(i) == 2 * layer - 18;
            }))
            continue;
        eng::Material* material = chunks[i] != nullptr ? chunks[i]->GetMaterial() : nullptr;
        if (material != nullptr && material->shader() == shaderName)
            action(*material);
    }
}

// Writes the whole property map to each passing material. The lambda may hold the map by reference
// because ForEachPassingChunk finishes with it before returning; SetChunkFloats and
// SetChunkKeyword work the same way.
void MapObjectLayerRenderer::SetChunkColors(const std::string& shaderName,
                                            const std::map<std::int32_t, eng::Color>& colours,
                                            const std::optional<std::vector<std::int32_t>>& layers) {
    ForEachPassingChunk(shaderName, layers, [&colours](eng::Material& material) {
        for (const auto& [property, colour] : colours)
            material.SetColor(property, colour);
    });
}

void MapObjectLayerRenderer::SetChunkFloats(const std::string& shaderName,
                                            const std::map<std::int32_t, float>& values,
                                            const std::optional<std::vector<std::int32_t>>& layers) {
    ForEachPassingChunk(shaderName, layers, [&values](eng::Material& material) {
        for (const auto& [property, value] : values)
            material.SetFloat(property, value);
    });
}

void MapObjectLayerRenderer::SetChunkKeyword(const std::string& shaderName, const std::string& keyword,
                                             bool enabled,
                                             const std::optional<std::vector<std::int32_t>>& layers) {
    ForEachPassingChunk(shaderName, layers, [&keyword, enabled](eng::Material& material) {
        if (enabled)
            material.EnableKeyword(keyword);
        else
            material.DisableKeyword(keyword);
    });
}

void MapObjectLayerRenderer::ActivateObjectLayerActors() {
    for (const eng::Ref<MapObjectLayerView>& layer : objectLayers_)
        if (layer)
            layer->ActivateActor(1);
}

void MapObjectLayerRenderer::NotifyObjectLayersA() {
    for (const eng::Ref<MapObjectLayerView>& layer : objectLayers_)
        if (layer)
            layer->NotifyActorA();
}

void MapObjectLayerRenderer::NotifyObjectLayersB() {
    for (const eng::Ref<MapObjectLayerView>& layer : objectLayers_)
        if (layer)
            layer->NotifyActorB();
}

// A renderer of another type is ignored without an error.
void MapObjectLayerRenderer::CopyScrollFrom(const MapLayerRenderer& other) {
    if (const auto* objectRenderer = dynamic_cast<const MapObjectLayerRenderer*>(&other))
        CopyScrollFromRenderer(*objectRenderer);
}

// Layers are paired by their position in objectLayers_, not by id or kind, so the copy is
// meaningful only when both renderers were built from layers that sort alike.
void MapObjectLayerRenderer::CopyScrollFromRenderer(const MapObjectLayerRenderer& other) {
    for (std::size_t i = 0; i < objectLayers_.size(); ++i) {
        // Tested before the null check, so even an empty entry here needs a counterpart. With 3
        // layers here and 2 in the other, 0 and 1 are copied and index 2 throws; surplus layers in
        // the other renderer are ignored.
        if (i >= other.objectLayers_.size())
            throw eng::IndexOutOfRangeException(
                fmt::format("The renderer copies the scroll of object layer {} of a renderer with {}", i,
                            other.objectLayers_.size()));
        if (objectLayers_[i] && other.objectLayers_[i])
            objectLayers_[i]->CopyScrollFrom(*other.objectLayers_[i]);
    }
}

}  // namespace game
