/*
 * Builds a tile layer's quads and keeps their texture coordinates in step with the animation
 * clock. Setup makes the components, Init binds a map and layer and loads the geometry, and
 * SetAnimatedTiles then says which tile entry each quad shows. Update advances the clock and
 * rewrites the animated quads. Coordinates are prepared in uvs_ and reach the mesh only by an
 * explicit set_uv. The layer is read through Layer(), which turns null once the map is released.
 */
#include "game/field/render/TileLayerMesh.h"

#include <cstring>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/actors/SortingLayerUtil.h"

namespace game {
namespace {

// The two lists hold the same coordinates bit for bit (the vectors' == allows a small difference).
bool SameBits(const std::vector<eng::Vector2>& a, const std::vector<eng::Vector2>& b) {
    // memcmp needs a vector to be exactly two floats without padding. 0.0 and -0.0 count as
    // different here, which costs no more than one extra mesh update.
    static_assert(sizeof(eng::Vector2) == 2 * sizeof(float));
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(eng::Vector2)) == 0);
}

}  // namespace

// Part "ground" with an empty suffix gives "ground_layer".
std::string TileLayerMesh::ObjectName(const std::string& partName, const std::string& suffix) {
    return partName + kNameSeparator + (suffix.empty() ? std::string(kDefaultSuffix) : suffix);
}

void TileLayerMesh::Setup(const eng::Material& material, const TileLayerMesh* source) {
    meshFilter_ = gameObject()->AddComponent<eng::MeshFilter>();
    meshRenderer_ = gameObject()->AddComponent<eng::MeshRenderer>();
    // A source whose mesh is gone counts as no source, so this chunk then makes and owns a mesh.
    if (source != nullptr && source->mesh_) {
        mesh_ = source->mesh_.get();
        sharesMesh_ = true;
    } else {
        mesh_ = eng::Mesh::Create(gameObject()->name());
        sharesMesh_ = false;
    }
    // The copy keeps the shader and texture that Init sets away from the material passed in, and
    // gives two chunks on one mesh separate looks.
    meshRenderer_->set_material(eng::Material::CreateCopy(material));
    meshFilter_->set_sharedMesh(mesh_.get());
}

void TileLayerMesh::Init(std::shared_ptr<MapTileGrid> map, const MapLayer* layer,
                         const std::vector<eng::Vector3>& vertices,
                         const std::vector<std::int32_t>& triangles) {
    map_ = std::move(map);
    layer_ = layer;
    // The cached positions belong to the previous layer's tiles.
    positionsKnown_ = false;
    eng::Material* material = GetMaterial();
    // "ground#1" has the marker at 6 and takes the first branch; "ground#2" or a bare "#1" takes
    // the second.
    const std::size_t at = gameObject()->name().find(kMarker);
    int objectLayer = 8;
    // From here on the parameter is null if the map is already released, so the layer's fields are
    // not read then.
    layer = Layer();
    // A name that starts with the marker is the layer itself, not its first chunk.
    if (at != std::string::npos && at > 0) {
        if (material != nullptr && layer != nullptr)
            material->set_shader(layer->drawProperties.nameA);
    } else {
        if (material != nullptr && layer != nullptr)
            material->set_shader(layer->drawProperties.nameB);
        const std::int32_t sorting = layer != nullptr ? SortingLayerUtil::NameToLayer(layer->name) : 0;
        // Sorting layer 11 goes to engine layer 24 and 12 to 25; the rest, a missing layer
        // included, stay on 8.
        objectLayer = sorting == 11 ? 24 : sorting == 12 ? 25 : 8;
    }
    gameObject()->set_layer(objectLayer);
    if (material != nullptr)
        material->SetTexture(kTextureProperty,
                             map_ != nullptr ? dynamic_cast<eng::Texture*>(map_->texture.get()) : nullptr);
    SetGeometry(vertices, triangles);
}

void TileLayerMesh::SetGeometry(const std::vector<eng::Vector3>& vertices,
                                const std::vector<std::int32_t>& triangles) {
    vertices_ = vertices;
    triangles_ = triangles;
    // New geometry zeroes every coordinate, so SetAnimatedTiles has to come after it for the quads
    // to show tiles again.
    uvs_.assign(vertices_.size(), eng::Vector2{0.0f, 0.0f});
    if (!mesh_)
        return;
    // Cleared first so that old triangles never refer to a shorter vertex list. On a shared mesh
    // this replaces the geometry of both chunks.
    mesh_->Clear();
    mesh_->set_vertices(vertices_);
    mesh_->set_uv(uvs_);
    mesh_->set_triangles(triangles_);
    mesh_->RecalculateNormals();
    mesh_->RecalculateBounds();
}

void TileLayerMesh::WriteQuadUvs(std::size_t quad, const TileAnimation* tile) {
    // Quad 3 covers coordinates 12 to 15, so it needs at least 16 of them.
    const std::size_t first = quad * 4;
    if (first + 4 > uvs_.size())
        throw eng::IndexOutOfRangeException(
            fmt::format("TileLayerMesh: quad {} of layer '{}' is outside its mesh", quad,
                        Layer() != nullptr ? Layer()->name : ""));
    if (tile == nullptr) {
        for (std::size_t k = 0; k < 4; ++k)
            uvs_[first + k] = eng::Vector2{0.0f, 0.0f};
        return;
    }
    // The clock is scaled by 1000 for the tile: 1.5 is passed as 1500.
    const std::int32_t id = tile->CurrentTileId(time_ * 1000.0f);
    // Tile 7 reads tileset coordinates 28 to 31, so the map must hold at least 32. The sign is
    // tested before the cast.
    if (map_ == nullptr || id < 0 || static_cast<std::size_t>(id) * 4 + 4 > map_->uvs.size())
        throw eng::IndexOutOfRangeException(
            fmt::format("TileLayerMesh: quad {} of layer '{}' shows tile {}, outside its tileset", quad,
                        Layer() != nullptr ? Layer()->name : std::string(), id));
    for (std::size_t k = 0; k < 4; ++k)
        uvs_[first + k] = map_->uvs[static_cast<std::size_t>(id) * 4 + k];
}

void TileLayerMesh::SetAnimatedTiles(const std::vector<std::int32_t>& indices) {
    const MapLayer* layer = Layer();
    // Without a layer (not set up, or its map released) there is nothing to show.
    if (layer == nullptr) {
        // With the list empty, UpdateAnimation returns at once; the coordinates stay as they were.
        animatedQuads_.clear();
        positionsKnown_ = false;
        return;
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::int32_t index = indices[i];
        if (index < 0 || static_cast<std::size_t>(index) >= layer->tiles.size())
            throw eng::IndexOutOfRangeException(fmt::format(
                "TileLayerMesh: quad {} names tile entry {}, which the layer '{}' of {} entries lacks", i,
                index, layer->name, layer->tiles.size()));
        WriteQuadUvs(i, layer->tiles[static_cast<std::size_t>(index)].get());
    }
    // Stored only after every quad is written: if an index throws, the previous list stays, though
    // the quads before it already have new coordinates.
    animatedQuads_ = indices;
    positionsKnown_ = false;
}

// Update skips a layer without animated tiles, so the push here is what brings new tiles of such a
// layer to the mesh.
void TileLayerMesh::ApplyAnimatedTiles(const std::vector<std::int32_t>& indices) {
    SetAnimatedTiles(indices);
    if (mesh_)
        mesh_->set_uv(uvs_);
}

void TileLayerMesh::UpdateAnimation() {
    const MapLayer* layer = Layer();
    if (animatedQuads_.empty() || layer == nullptr)
        return;
    // Only the quads whose tile animates change with the time; the others keep what they were given.
    for (const std::size_t i : AnimatedPositions(*layer))
        WriteQuadUvs(i, layer->tiles[static_cast<std::size_t>(animatedQuads_[i])].get());
    // Most frames show the same tiles as the last: the mesh keeps its coordinates then rather than take a
    // copy of the same ones.
    if (mesh_ && !SameBits(mesh_->uv(), uvs_))
        mesh_->set_uv(uvs_);
}

// With quads {5, 2, 7} and only entry 2 animated, the result is {1}: positions in the quad list,
// not entry indices.
const std::vector<std::size_t>& TileLayerMesh::AnimatedPositions(const MapLayer& layer) {
    // The address and size of the tile list are compared too, so a list that was moved or resized
    // is scanned again. Changes to animatedQuads_ do not show here; whoever changes it must clear
    // positionsKnown_.
    if (positionsKnown_ && positionsLayer_ == &layer && positionsTiles_ == layer.tiles.data() &&
        positionsTileCount_ == layer.tiles.size())
        return animatedPositions_;
    animatedPositions_.clear();
    for (std::size_t i = 0; i < animatedQuads_.size(); ++i) {
        // Indexed without a range check, relying on SetAnimatedTiles having checked the entries
        // against this layer.
        const std::shared_ptr<TileAnimation>& tile = layer.tiles[static_cast<std::size_t>(animatedQuads_[i])];
        if (tile != nullptr && tile->animated)
            animatedPositions_.push_back(i);
    }
    positionsKnown_ = true;
    positionsLayer_ = &layer;
    positionsTiles_ = layer.tiles.data();
    positionsTileCount_ = layer.tiles.size();
    return animatedPositions_;
}

// Forgets the quads and rewinds the clock, but leaves the last coordinates in uvs_ and on the
// mesh.
void TileLayerMesh::ResetAnimation() {
    animatedQuads_.clear();
    positionsKnown_ = false;
    time_ = 0.0f;
}

void TileLayerMesh::Update() {
    const MapLayer* layer = Layer();
    if (layer == nullptr || !layer->hasAnimatedTiles)
        return;
    // The clock stands still for a layer without animated tiles, and also while the map is
    // released.
    time_ += eng::Time::deltaTime();
    UpdateAnimation();
}

void TileLayerMesh::SetVisible(bool on) {
    if (meshRenderer_)
        meshRenderer_->set_enabled(on);
}

bool TileLayerMesh::IsVisible() const {
    return meshRenderer_ && meshRenderer_->enabled();
}

// The callback also runs when there is no material, so it must accept null. An empty callback
// gives false.
bool TileLayerMesh::WithMaterial(const std::function<bool(eng::Material*)>& callback) const {
    return callback ? callback(GetMaterial()) : false;
}

eng::Material* TileLayerMesh::GetMaterial() const {
    return meshRenderer_ ? meshRenderer_->sharedMaterial() : nullptr;
}

// Pointers taken earlier from GetMaterial must not be used after this. The copy brings the
// source's shader and texture, not the ones Init set.
eng::Material* TileLayerMesh::ReplaceMaterial(const eng::Material& source) {
    if (!meshRenderer_)
        return nullptr;
    if (eng::Material* previous = meshRenderer_->sharedMaterial())
        eng::Object::Destroy(previous);
    eng::Material* copy = eng::Material::CreateCopy(source);
    meshRenderer_->set_material(copy);
    return copy;
}

const MapLayer* TileLayerMesh::Layer() const {
    // A released map has dropped its layers: the chunk shows and animates nothing until it is set up again.
    return map_ != nullptr && map_->released ? nullptr : layer_;
}

std::int32_t TileLayerMesh::GetLayerNumber() const {
    return Layer() != nullptr ? Layer()->sortingLayer : 0;
}

std::vector<std::int32_t> TileLayerMesh::GetShownTiles() const {
    const MapLayer* layer = Layer();
    std::vector<std::int32_t> shown(animatedQuads_.size(), 0);
    for (std::size_t i = 0; i < animatedQuads_.size(); ++i) {
        // A negative index would become a huge one here and fail the size test below, leaving 0.
        const auto index = static_cast<std::size_t>(animatedQuads_[i]);
        if (layer != nullptr && index < layer->tiles.size() && layer->tiles[index] != nullptr)
            shown[i] = layer->tiles[index]->CurrentTileId(time_ * 1000.0f);
    }
    return shown;
}

bool TileLayerMesh::Matches(std::int32_t level, bool withoutMarker) const {
    // Level 0 means layer number 9 and level 2 means 11. The marker counts anywhere in the name,
    // even at its start, unlike in Init; a "#2" chunk counts as without it.
    return Layer() != nullptr && Layer()->sortingLayer == level + 9 &&
           withoutMarker == (gameObject()->name().find(kMarker) == std::string::npos);
}

void TileLayerMesh::Release() {
    // A shared mesh is only let go of, since the chunk that made it still draws with it.
    if (mesh_ && !sharesMesh_)
        eng::Object::Destroy(mesh_.get());
    mesh_ = nullptr;
    if (meshFilter_)
        eng::Object::Destroy(meshFilter_.get());
    meshFilter_ = nullptr;
    if (meshRenderer_) {
        // The material is reached through the renderer, so it is destroyed first. Clearing the
        // references makes a second Release do nothing.
        if (eng::Material* material = meshRenderer_->sharedMaterial())
            eng::Object::Destroy(material);
        eng::Object::Destroy(meshRenderer_.get());
    }
    meshRenderer_ = nullptr;
}

}  // namespace game
