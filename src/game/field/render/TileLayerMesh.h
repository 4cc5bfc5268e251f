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
#include "engine/render/Texture.h"
#include "game/core/mapfile/TileAnimation.h"

namespace game {

// Draws one tile layer of a field map as a single mesh of quads with a material of its own, and animates the
// layer's animated tiles by rewriting only their texture coordinates. Quad q uses vertices 4q to 4q + 3 and
// shows the four texture coordinates of the tile id its tile entry shows at the current time.
class TileLayerMesh : public eng::MonoBehaviour {
public:
    // The marker a layer object's name carries when it is the layer's plain part.
    static constexpr const char* kMarker = "tile_";
    static constexpr const char* kTextureProperty = "_MainTex";

    // The layer's tileset: its texture and four texture coordinates per tile id.
    struct TileSet {
        eng::Ref<eng::Texture> texture;
        std::vector<eng::Vector2> uvs;
    };
    // The layer record: its tile entries, layer number, name, depth, its two shaders and whether it animates.
    struct LayerData {
        std::vector<std::shared_ptr<TileAnimation>> tiles;
        std::int32_t layer = 0;
        std::string name;
        float depth = 0.0f;
        std::string shaderA;
        std::string shaderB;
        bool animate = false;
    };

    // Adds the mesh filter and renderer; the mesh is the live source's (shared, never destroyed here) or a
    // new one; the renderer takes a copy of the material.
    void Setup(const eng::Material& material, const TileLayerMesh* source);
    void Init(std::shared_ptr<const TileSet> tileSet, std::shared_ptr<LayerData> layer,
              const std::vector<eng::Vector3>& vertices, const std::vector<std::int32_t>& triangles);
    void SetGeometry(const std::vector<eng::Vector3>& vertices, const std::vector<std::int32_t>& triangles);
    // Quad i shows the current tile of entry indices[i]; the indices become the animated quads. An index
    // outside the layer's entries, or a tile id outside the tileset, is an IndexOutOfRangeException.
    void SetAnimatedTiles(const std::vector<std::int32_t>& indices);
    void ApplyAnimatedTiles(const std::vector<std::int32_t>& indices);
    void UpdateAnimation();
    void ResetAnimation();
    void Update() override;
    void SetVisible(bool on);
    bool IsVisible() const;
    bool WithMaterial(const std::function<bool(eng::Material*)>& callback) const;
    bool Matches(std::int32_t level, bool withoutMarker) const;
    void Release();

    eng::Mesh* GetMesh() const { return mesh_.get(); }
    bool SharesMesh() const { return sharesMesh_; }
    float GetTime() const { return time_; }
    const std::vector<eng::Vector2>& GetUvs() const { return uvs_; }

    std::string TypeName() const override { return "TileLayerMesh"; }

private:
    void WriteQuadUvs(std::size_t quad, const TileAnimation& tile);

    std::shared_ptr<const TileSet> tileSet_;
    std::shared_ptr<LayerData> layer_;
    eng::Ref<eng::MeshFilter> meshFilter_;
    eng::Ref<eng::MeshRenderer> meshRenderer_;
    bool sharesMesh_ = false;
    eng::Ref<eng::Mesh> mesh_;
    std::vector<eng::Vector3> vertices_;
    std::vector<std::int32_t> triangles_;
    std::vector<eng::Vector2> uvs_;
    std::vector<std::int32_t> animatedQuads_;
    float time_ = 0.0f;
};

}  // namespace game
