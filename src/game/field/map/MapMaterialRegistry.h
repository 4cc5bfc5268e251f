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
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace game {

struct MapTileEntry;

// The map builder's tile materials and the textures its maps draw with: three layer objects and three
// materials (the third shows an image layer's texture), a default texture, the pictures, the paired assets
// and the textures the maps share, and a texture table per map id of which one map's is current. Adding a
// name that is present keeps the first asset; a map's own texture for a name is replaced. Main thread only.
class MapMaterialRegistry {
public:
    // The texture property of the layer material.
    static constexpr const char* kTextureProperty = "_MainTex";
    using TextureTable = std::map<std::string, eng::Ref<eng::Texture>>;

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
    // The third material gets the default texture back; the kept objects, the pictures and the paired assets
    // are forgotten.
    void ResetShared();
    // Forgets the map's texture table (the current map id stays).
    void ForgetMap(std::int32_t mapId);
    // Drops every reference, destroys the three materials and clears every table.
    void Release();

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
};

}  // namespace game
