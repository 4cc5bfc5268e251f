#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class MapLayer;
class TileAnimation;
struct MapTileGrid;

// Draws one tile layer of a field map as a single mesh of quads with a material of its own, and animates the
// layer's animated tiles by rewriting only their texture coordinates. Quad q uses vertices 4q to 4q + 3 and
// shows the four texture coordinates of the tile id its tile entry shows at the current time. The map
// object factory makes it for a tile-layer part; a layer renderer makes a pair per tile layer on its window
// mesh, a first chunk (its object's name holds the marker) that takes the window's tiles and a second one
// sharing the first's mesh.
class TileLayerMesh : public eng::MonoBehaviour {
public:
    // The marker a layer renderer's first chunk carries in its object's name (after the layer's name), and
    // what the second chunk carries instead.
    static constexpr const char* kMarker = "#1";
    static constexpr const char* kSecondMarker = "#2";
    static constexpr const char* kTextureProperty = "_MainTex";
    // What a tile layer part's object is named after its part: the separator and, without a suffix, the
    // default suffix.
    static constexpr const char* kNameSeparator = "_";
    static constexpr const char* kDefaultSuffix = "layer";

    // The object name of a tile layer part with the suffix (empty: the default suffix).
    static std::string ObjectName(const std::string& partName, const std::string& suffix);

    // Adds the mesh filter and renderer; the mesh is the live source's (shared, never destroyed here) or a
    // new one; the renderer takes a copy of the material.
    void Setup(const eng::Material& material, const TileLayerMesh* source);
    // Keeps the map (its tileset's texture and four texture coordinates per tile id) and its tile layer (its
    // tiles, layer number, name, two draw style names as the two shaders and whether it animates); the
    // shader, engine layer and texture by the object's name, then the geometry.
    void Init(std::shared_ptr<MapTileGrid> map, const MapLayer* layer,
              const std::vector<eng::Vector3>& vertices, const std::vector<std::int32_t>& triangles);
    void SetGeometry(const std::vector<eng::Vector3>& vertices, const std::vector<std::int32_t>& triangles);
    // Quad i shows the current tile of entry indices[i]; the indices become the animated quads. An index
    // outside the layer's entries, or a tile id outside the tileset, is an IndexOutOfRangeException; an empty
    // entry shows no tile (zero coordinates).
    void SetAnimatedTiles(const std::vector<std::int32_t>& indices);
    void ApplyAnimatedTiles(const std::vector<std::int32_t>& indices);
    void UpdateAnimation();
    void ResetAnimation();
    void Update() override;
    void SetVisible(bool on);
    bool IsVisible() const;
    bool WithMaterial(const std::function<bool(eng::Material*)>& callback) const;
    // The renderer's material (null before Setup).
    eng::Material* GetMaterial() const;
    // The renderer's material becomes a copy of the source (the previous one is destroyed); answers the copy.
    eng::Material* ReplaceMaterial(const eng::Material& source);
    bool Matches(std::int32_t level, bool withoutMarker) const;
    void Release();

    eng::Mesh* GetMesh() const { return mesh_.get(); }
    bool SharesMesh() const { return sharesMesh_; }
    float GetTime() const { return time_; }
    // The tile layer, null before Init and once its map is released.
    const MapLayer* GetLayer() const { return Layer(); }
    // The layer's number (9 to 12 for a tile layer), 0 before Init.
    std::int32_t GetLayerNumber() const;
    // The tile entry index of every quad, as last given.
    const std::vector<std::int32_t>& GetAnimatedQuads() const { return animatedQuads_; }
    // Per quad, the tile id its entry shows at the current time (0 for an empty entry).
    std::vector<std::int32_t> GetShownTiles() const;
    const std::vector<eng::Vector2>& GetUvs() const { return uvs_; }

    std::string TypeName() const override { return "TileLayerMesh"; }

private:
    void WriteQuadUvs(std::size_t quad, const TileAnimation* tile);
    const MapLayer* Layer() const;
    // The positions in animatedQuads_ whose entry holds an animated tile, worked out again when the quads or
    // the layer's tile list are not the ones they were worked out for (a layer's tiles and whether each
    // animates are fixed once it is built).
    const std::vector<std::size_t>& AnimatedPositions(const MapLayer& layer);

    std::shared_ptr<MapTileGrid> map_;
    const MapLayer* layer_ = nullptr;
    eng::Ref<eng::MeshFilter> meshFilter_;
    eng::Ref<eng::MeshRenderer> meshRenderer_;
    bool sharesMesh_ = false;
    eng::Ref<eng::Mesh> mesh_;
    std::vector<eng::Vector3> vertices_;
    std::vector<std::int32_t> triangles_;
    std::vector<eng::Vector2> uvs_;
    std::vector<std::int32_t> animatedQuads_;
    std::vector<std::size_t> animatedPositions_;
    bool positionsKnown_ = false;
    const MapLayer* positionsLayer_ = nullptr;
    const std::shared_ptr<TileAnimation>* positionsTiles_ = nullptr;
    std::size_t positionsTileCount_ = 0;
    float time_ = 0.0f;
};

}  // namespace game
