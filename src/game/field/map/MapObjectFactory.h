#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace game {

class MapLayer;
struct MapTileEntry;
class TileLayerMesh;

// The map builder's factory of map part objects and the graphics they share: three prefabs (named, unnamed,
// single object) and three materials (tile materials A and B, and the shared material, which shows an image
// layer's texture and whose first shader is the default one), a default texture, the pictures, the paired
// assets and the textures the maps share, a texture table per map id of which one map's is current, the
// sprites by id and textures by name of the map being built, the objects added beside its parts and a shader
// table per layer key. Adding a name that is present keeps the first asset; a map's own texture and a
// shader of a name are replaced. Main thread only.
class MapObjectFactory {
public:
    // The texture property of the layer material.
    static constexpr const char* kTextureProperty = "_MainTex";
    static constexpr std::size_t kTileMaterialA = 0;
    static constexpr std::size_t kTileMaterialB = 1;
    static constexpr std::size_t kSharedMaterial = 2;
    // The prefab slots: a part named by a texture, an unnamed part, a single object.
    static constexpr std::size_t kNamedPrefab = 0;
    static constexpr std::size_t kUnnamedPrefab = 1;
    static constexpr std::size_t kSinglePrefab = 2;
    // The materials of single objects (plain, animated) and of parts: unnamed plain pair, unnamed animated
    // pair, named plain pair, named animated pair.
    static constexpr const char* kSinglePlain = "single_plain";
    static constexpr const char* kSingleAnimated = "single_animated";
    static constexpr const char* kUnnamedPlain[2] = {"unnamed_plain_a", "unnamed_plain_b"};
    static constexpr const char* kUnnamedAnimated[2] = {"unnamed_animated_a", "unnamed_animated_b"};
    static constexpr const char* kNamedPlain[2] = {"named_plain_a", "named_plain_b"};
    static constexpr const char* kNamedAnimated[2] = {"named_animated_a", "named_animated_b"};
    // Set to 1 on an animated named part's entry material.
    static constexpr const char* kAnimatedProperty = "_Animated";
    using TextureTable = std::map<std::string, eng::Ref<eng::Texture>>;
    using ShaderTable = std::map<std::string, std::string>;
    using MaterialTable = std::map<std::string, eng::Ref<eng::Material>>;

    // What a placed part carries: the index of its kind pair (FieldConstants::KindPair), the value handed
    // to its layer, its animation (a count above 0 draws it from the named animation entry), the texture
    // name a named part has (empty for an unnamed one) and its set-up number (0 with an animation: one
    // frame).
    struct ObjectData {
        std::int32_t kindPairIndex = 0;
        std::int32_t value = 0;
        std::int32_t animationCount = 0;
        std::string animationName;
        std::string textureName;
        std::int32_t setupNumber = 0;
    };
    // A part of a map's mesh data: its name, depth, kind (1 single object, 2 tile layer, 3 object with
    // parts), the sprite it shows and its object data.
    struct Part {
        std::string name;
        float depth = 0.0f;
        std::int32_t kind = 0;
        std::int32_t spriteId = 0;
        ObjectData data;
    };

    // Fills the registry (the builder's resources): the materials and objects it draws with and its default
    // texture; a null material or object stays unset.
    void SetMaterial(std::size_t slot, eng::Material* material);
    void SetObject(std::size_t slot, eng::GameObject* object);
    void SetDefaultTexture(eng::Texture* texture) { defaultTexture_ = texture; }
    eng::Material* GetMaterial(std::size_t slot) const { return materials_.at(slot).get(); }
    eng::GameObject* GetObject(std::size_t slot) const { return objects_.at(slot).get(); }
    eng::Texture* GetDefaultTexture() const { return defaultTexture_.get(); }

    void AddSharedTexture(const std::string& name, eng::Texture* texture);
    void AddTileTexture(const std::string& name, eng::Texture* texture);
    void AddImage(const std::string& path, eng::Object* asset);
    void AddPairedAsset(const std::string& name, eng::Object* asset);
    // The entry of the table, or null.
    eng::Texture* GetSharedTexture(const std::string& name) const;
    eng::Texture* GetTileTexture(const std::string& name) const;
    eng::Object* GetImage(const std::string& path) const;
    eng::Object* GetPairedAsset(const std::string& name) const;
    std::size_t ImageCount() const { return images_.size(); }
    std::size_t PairedAssetCount() const { return pairedAssets_.size(); }
    // Objects the current map's layers keep while it shows; emptied with the shared tables.
    std::vector<eng::Ref<eng::Object>>& GetKeptObjects() { return kept_; }

    // The map being built: its sprites by id and textures by name (the first entry of a key kept), and the
    // objects added beside its parts.
    void AddSprite(std::int32_t id, eng::Sprite* sprite) { sprites_.try_emplace(id, sprite); }
    eng::Sprite* GetSprite(std::int32_t id) const;
    void AddTexture(const std::string& name, eng::Texture* texture) { textures_.try_emplace(name, texture); }
    eng::Texture* GetTexture(const std::string& name) const;
    void AddExtra(eng::Object* object) { extras_.emplace_back(object); }
    const std::vector<eng::Ref<eng::Object>>& GetExtras() const { return extras_; }
    // The materials placed parts draw with, by the names above, and the animation entries by name (each a
    // renderer whose material carries its picture); the first entry of a name is kept.
    void AddSingleMaterial(const std::string& name, eng::Material* material);
    void AddPartMaterial(const std::string& name, eng::Material* material);
    eng::Material* GetSingleMaterial(const std::string& name) const;
    eng::Material* GetPartMaterial(const std::string& name) const;
    void AddAnimationEntry(const std::string& name, eng::Renderer* entry);
    eng::Renderer* GetAnimationEntry(const std::string& name) const;

    // Shader tables per layer key: selecting a key makes it current (with an empty table when it has none);
    // a shader added goes into the current key's table (nothing without one), replacing one of its name.
    void SelectShaderTable(std::int32_t layerKey);
    const ShaderTable* GetShaderTable(std::int32_t layerKey) const;
    void AddShader(const std::string& name, const std::string& shader);
    void RemoveShaderTable(std::int32_t layerKey);
    std::int32_t GetCurrentLayerKey() const { return currentLayerKey_; }
    // A single-object part (kind 1) sets the shared material to the current table's shader of its name, or
    // back to the default shader; other kinds change nothing.
    void ApplyShader(const Part& part);
    // The shared material's shader (an empty name: the default shader); the tile materials' shaders.
    void SetSharedShader(const std::string& shader);
    void RestoreSharedShader();
    const std::string& GetDefaultShader() const { return defaultShader_; }
    void SetTileShaderA(const std::string& shader);
    void SetTileShaderB(const std::string& shader);

    // The object of a part, null for a kind other than 1 to 3. A tile layer (kind 2) is a new object named
    // after the part and the suffix (or the default suffix), with a TileLayerMesh on tile material A, or on
    // B sharing the source's mesh. A single object (kind 1) and an object with parts (kind 3, from the named
    // prefab when its data names a texture) are copies of their prefab whose MapObjectLayerView is set up
    // with the picture (the animation entry's, or the sprite's), the size, the kind pair's frames (1 for an
    // animation without a set-up number) and second value and the plain or animated materials; kind 1 keeps
    // its x and y and takes the part's depth locally, kind 3 in the world. A missing prefab, component,
    // material, sprite or entry is an InvalidOperationException naming the part, a kind pair index outside
    // 0-2 an IndexOutOfRangeException.
    eng::GameObject* CreateObject(const Part& part, const eng::Vector2& size, const std::string& suffix,
                                  const TileLayerMesh* source);
    // A layer renderer's chunk of a tile layer: the object of the layer's tile-layer part (its name, kind
    // 2) with the suffix, sharing the source's mesh when one is given; answers its TileLayerMesh.
    TileLayerMesh* CreateChunk(const MapLayer& layer, const eng::Vector2& size, const std::string& suffix,
                               const TileLayerMesh* source);

    // Makes the map current, its texture table made when missing.
    void SelectMap(std::int32_t mapId);
    std::optional<std::int32_t> GetCurrentMapId() const { return currentMapId_; }
    // The current map's texture of the name (replacing); InvalidOperationException without a current map.
    void SetMapTexture(const std::string& name, eng::Texture* texture);
    // The map's texture of the name, or null.
    eng::Texture* GetMapTexture(std::int32_t mapId, const std::string& name) const;
    bool HasMapTable(std::int32_t mapId) const { return mapTextures_.contains(mapId); }
    // An image layer's entry (kind 1) shows the current map's texture of its name, or the default texture,
    // on the third material; other entries change nothing.
    void ApplyLayerTexture(const MapTileEntry& entry);
    // Before a map is built: the shared material gets the default shader and texture back; the kept objects,
    // the pictures, the paired assets, the extra objects, the sprites by id and the textures by name are
    // forgotten.
    void ResetForMap();
    // Forgets the map's texture table (the current map id stays).
    void ForgetMap(std::int32_t mapId);
    // Drops every reference, destroys the three materials and clears every table and shader table.
    void Release();
    void Dispose() { Release(); }

    // Called by the map views with whether to keep the views that are not shown (set by the builder).
    std::function<void(bool)> onRefreshViews;

private:
    std::array<eng::Ref<eng::GameObject>, 3> objects_;
    std::array<eng::Ref<eng::Material>, 3> materials_;
    eng::Ref<eng::Texture> defaultTexture_;
    std::map<std::string, eng::Ref<eng::Object>> images_;
    std::vector<eng::Ref<eng::Object>> kept_;
    std::map<std::string, eng::Ref<eng::Object>> pairedAssets_;
    std::optional<std::int32_t> currentMapId_;
    std::map<std::int32_t, TextureTable> mapTextures_;
    TextureTable sharedTextures_;
    TextureTable tileTextures_;
    std::map<std::int32_t, eng::Ref<eng::Sprite>> sprites_;
    TextureTable textures_;
    std::vector<eng::Ref<eng::Object>> extras_;
    std::string defaultShader_;
    std::int32_t currentLayerKey_ = 0;
    std::map<std::int32_t, ShaderTable> shaderTables_;
    MaterialTable singleMaterials_;
    MaterialTable partMaterials_;
    std::map<std::string, eng::Ref<eng::Renderer>> animationEntries_;

    eng::GameObject* CreateTileLayer(const Part& part, const std::string& suffix,
                                     const TileLayerMesh* source);
    eng::GameObject* CreatePlaced(const Part& part, const eng::Vector2& size);
};

}  // namespace game
