/*
 * Turns map tile indices into tile ids for the current clock. Setup comes first and SetTiles after
 * it, as Setup empties the tile lists; Tick then resolves the same indices again as time passes.
 * The layer and the mesh lists are borrowed pointers that must stay valid while the chunk uses
 * them, whereas the map is held by shared pointer.
 */
#include "game/field/render/MapLayerChunk.h"

#include "engine/core/GameObject.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapTileGrid.h"

namespace game {

void MapLayerChunk::Setup(std::shared_ptr<MapTileGrid> map, const MapLayer* layer,
                          const std::vector<eng::Vector3>* vertices,
                          const std::vector<std::int32_t>* triangles) {
    map_ = std::move(map);
    layer_ = layer;
    layerNumber_ = layer != nullptr ? layer->sortingLayer : 0;
    gameObject()->set_layer(layerNumber_);
    SetMesh(vertices, triangles);
    ResetClock();
}

void MapLayerChunk::SetMesh(const std::vector<eng::Vector3>* vertices,
                            const std::vector<std::int32_t>* triangles) {
    vertices_ = vertices;
    triangles_ = triangles;
}

void MapLayerChunk::SetTiles(const std::vector<std::int32_t>& tileIndices) {
    tileIndices_ = tileIndices;
    RefreshTiles();
}

void MapLayerChunk::Tick(float seconds) {
    // Without animated tiles the clock stands still, and the ids resolved by SetTiles stay as they
    // are.
    if (layer_ == nullptr || !layer_->hasAnimatedTiles)
        return;
    clockMs_ += seconds * 1000.0f;
    RefreshTiles();
}

void MapLayerChunk::RefreshTiles() {
    shownTiles_.resize(tileIndices_.size());
    for (std::size_t k = 0; k < tileIndices_.size(); ++k) {
        const std::int32_t index = tileIndices_[k];
        std::int32_t shown = 0;
        // An index outside the layer's tiles, such as -1, or an empty tile slot shows id 0 instead
        // of failing.
        if (layer_ != nullptr && index >= 0 && static_cast<std::size_t>(index) < layer_->tiles.size()) {
            if (const auto& tile = layer_->tiles[static_cast<std::size_t>(index)])
                shown = tile->CurrentTileId(clockMs_);
        }
        shownTiles_[k] = shown;
    }
}

void MapLayerChunk::ResetClock() {
    clockMs_ = 0.0f;
    tileIndices_.clear();
    shownTiles_.clear();
}

eng::Material& MapLayerChunk::GetMaterial() {
    if (material_ == nullptr)
        material_ = eng::Material::Create("Field/MapLayer", gameObject()->name());
    return *material_;
}

eng::Material& MapLayerChunk::TakeMaterialCopy(const eng::Material& source) {
    // The old material has to be destroyed before the pointer is replaced, since afterwards
    // nothing here could reach it.
    if (material_ != nullptr)
        eng::Object::Destroy(material_.get());
    material_ = eng::Material::CreateCopy(source);
    return *material_;
}

void MapLayerChunk::WithMaterial(const std::function<void(eng::Material&)>& action) {
    if (action)
        action(GetMaterial());
}

void MapLayerChunk::Release() {
    if (material_ != nullptr)
        eng::Object::Destroy(material_.get());
    material_ = nullptr;
    eng::Object::Destroy(gameObject());
}

bool MapLayerChunk::IsFirst() const {
    return gameObject()->name().find(kFirstSuffix) != std::string::npos;
}

bool MapLayerChunk::Matches(std::int32_t layerIndex, bool second) const {
    // Index 0 is layer number 9, so index 2 with second false matches a chunk of layer 11 whose
    // name holds #1.
    return layerNumber_ == layerIndex + 9 && IsFirst() != second;
}

}  // namespace game
