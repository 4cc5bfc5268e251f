#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderTexture.h"

namespace eng {
class Component;
class Material;
class Renderer;
}  // namespace eng

namespace game {

class GroupMember;
class MaterialPropertyAnimator;
struct MaterialBinding;
namespace render {
struct MapLayerSettings;
}  // namespace render

// What holds a map's layer settings while its slots are set up (the flat map view): it keeps the animators
// the set-up registers and runs them each frame, takes their values back into its parameter sets and is
// told of each object the field registers while its slots are set up. Its lifetime token expires when it
// goes, so a handler left behind does nothing.
class MapLayerSlotOwner {
public:
    virtual ~MapLayerSlotOwner() = default;
    virtual render::MapLayerSettings* GetLayerSettings() = 0;
    virtual void RegisterAnimator(std::shared_ptr<MaterialPropertyAnimator> animator) = 0;
    // An animated float or colour of a slot.
    virtual void OnSlotFloat(std::int32_t slot, const std::string& name, float value) = 0;
    virtual void OnSlotColor(std::int32_t slot, const std::string& name, const eng::Color& colour) = 0;
    // An object registered with the field's object groups.
    virtual void OnMemberRegistered(GroupMember& member) = 0;
    virtual std::weak_ptr<const void> GetLifetimeToken() const = 0;
};

// The mesh object of a map layer, as the texture binding needs it: it replaces its material by a new one
// made from a given material (and answers the new one), keeps a callback with it and refreshes. An object
// that draws on the floor layers also lists its materials per engine layer, so the layer parameters can be
// written for the whole object; one that lists nothing is not drawn on them.
class MapMeshObject {
public:
    // The materials an object draws with on one engine layer (a null entry is a missing material).
    struct DrawnLayer {
        std::int32_t layer = 0;
        std::vector<eng::Material*> materials;
    };

    virtual ~MapMeshObject() = default;
    virtual eng::Material* ReplaceMaterial(const eng::Material& source) = 0;
    virtual void SetMaterialCallback(std::function<void(eng::Material*)> callback) = 0;
    virtual void Refresh() = 0;
    virtual std::vector<DrawnLayer> GetDrawnLayers() { return {}; }
};

// What a map object names for its textures: its asset path (the final segment chooses the binding), a
// comma-separated list of sprite names and the folder (asset group) they are loaded from.
struct LayerTextureRecord {
    std::string assetPath;
    std::string names;
    std::string folder;
};

// What a map's layer textures and effects are bound with, per map: eight layer entries (the floor layers
// 9-12 use the even slots, slot = layer x 2 - 18), handlers registered per key object, and the shared
// layer-texture table every field actor's material takes. Main thread only.
class MapLayerMaterials {
public:
    static constexpr std::size_t kSlotCount = 8;

    struct LayerSettings {
        float strength = 1.0f;
    };
    struct LayerEntry {
        std::shared_ptr<LayerSettings> settings;
        eng::Ref<eng::RenderTexture> texture;
        eng::Ref<eng::Object> target;
    };
    // One layer effect: run with an argument, stepped while active, chosen by a filter id.
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void Invoke(float argument) = 0;
        virtual void Update() = 0;
        virtual bool IsActive() const = 0;
        std::int32_t filterId = 0;
    };

    void Setup(const std::string& group, std::int32_t width, std::int32_t height);
    void ResetEntries();
    // IndexOutOfRangeException outside the eight slots.
    void SetEntrySettings(std::int32_t slot, std::shared_ptr<LayerSettings> settings);
    void SetEntryTarget(std::int32_t slot, eng::Object* target);
    // Each slot takes the texture of the same place, as far as both lists go.
    void ApplyLayerTextures(const std::vector<eng::RenderTexture*>& textures);
    const LayerEntry& GetEntry(std::int32_t slot) const;

    static std::int32_t LayerToIndex(std::int32_t layer) { return layer * 2 - 18; }
    // False for a layer whose slot is outside 0-6 (no entry is looked at); else whether it has a target.
    bool HasLayerTarget(std::int32_t layer) const;
    // True without a list, else when a layer of the list has the slot.
    static bool IsLayerListed(std::int32_t slot, const std::optional<std::vector<std::int32_t>>& layers);

    void RegisterHandler(const void* key, std::shared_ptr<Handler> handler);
    void InvokeHandlers(const void* key, std::optional<std::int32_t> filterId, float argument);
    bool AnyHandlerActive(const void* key, std::optional<std::int32_t> filterId) const;
    void UpdateHandlers();

    // The shared layer-texture table (property to texture) and its binding to a material. The table starts
    // with the default lookup textures (DefaultTexture of every slot texture name).
    static void SetDefaultTexture(const std::string& property, eng::Texture* texture);
    static void ApplySharedTextures(eng::Material& material);

    // --- binding textures and parameters to materials ---
    // Property and shader names of the layer materials.
    static constexpr const char* kMainTextureProperty = "_MainTex";
    static constexpr const char* kBlendProperty = "_LayerBlend";
    static constexpr const char* kSourceTextureProperty = "_SourceTex";
    static constexpr const char* kLayerShaderName = "FieldLayer";
    static constexpr const char* kLayerTextureSuffix = "_layer";
    static constexpr const char* kMapWidthProperty = "_MapWidth";
    static constexpr const char* kMapHeightProperty = "_MapHeight";
    static constexpr const char* kLayerSourceProperty = "_LayerSource";
    static constexpr const char* kSharedTextureProperty = "_LayerShared";
    static constexpr const char* kIntensityProperty = "_LayerIntensity";
    static constexpr const char* kSpriteTextureProperty = "_DecalTex";
    // The final segments of an asset path that choose a binding in BindByAssetPath.
    static constexpr const char* kPathBindingName = "layer_shared";
    static constexpr const char* kSpriteBindingName = "layer_sprites";

    // The four lookup texture names a slot gets (A-D) and the two a map object gets (A and D).
    static const std::vector<std::string>& SlotTextureNames();
    static const std::vector<std::string>& ObjectTextureNames();
    // The five texture names a tile material takes its tile set's textures under, in order.
    static const std::vector<std::string>& TileTextureNames();
    // The four (property, parameter member) pairs a slot's blend is made from.
    static const std::vector<std::pair<std::string, std::string>>& SlotBlendPairs();
    // The default texture of a lookup name (A white, B and C transparent, D the flat normal); null for
    // another name.
    static eng::Texture* DefaultTexture(const std::string& name);
    // The source of a slot that does not take its field camera's target (opaque black).
    static eng::Texture* FallbackSource();
    // Which member of a layer parameter set goes to which material property, and by property name.
    static const std::vector<MaterialBinding>& ParameterBindings();
    static const std::map<std::string, MaterialBinding>& EnsureBindingTable();

    // Writes one material for one slot: the map's size in pixels, the parameters (the slot's, else the
    // map's defaults, else a new set), the source (the render target of field camera slot / 2 when the
    // slot uses its camera, else FallbackSource), the lookup textures of the names (a slot's override
    // replaces a default when useOverrides and it is set), the shared texture and the slot's intensity (1
    // without settings). Nothing without settings or for an empty slot; IndexOutOfRangeException outside
    // the eight slots; NullReferenceException for no material.
    static void ApplySlot(eng::Material* material, std::int32_t slotIndex,
                          const render::MapLayerSettings* settings, const std::vector<std::string>& names,
                          bool useOverrides);

    // Writes the parameters of every material a map object draws with, for the layer it is drawn on: a
    // layer's slot is layer x 2 - 18 and only the main slots of the floor layers 9-12 (0, 2, 4, 6) are
    // written, each material as ApplySlot does with the object lookup names and the overrides. Nothing for
    // no object or no settings; a layer outside the floor layers or with an empty slot is skipped. A
    // missing material of a written layer is a NullReferenceException.
    static void Apply(MapMeshObject* mapObject, const render::MapLayerSettings* settings);

    // Sets up a main (even) slot of the owner's settings for the material: the slot takes its field camera,
    // its blend is made from the blend pairs (each member read from the map's default set, a new set
    // without one, and from the slot's own set), an animator for the material and slot (its values told to
    // the owner) starts the slot's animations and is registered with the owner, the material is written as
    // ApplySlot does with the slot texture names and the overrides, and the owner is told of every object
    // the field registers from then on. An odd slot, or one the settings leave empty, is not set up;
    // IndexOutOfRangeException outside the eight slots; NullReferenceException for no material or an
    // owner without settings.
    // Apply for a component of the field: a map mesh object as it is, a field actor with each material it
    // draws with on the layer it is drawn on (ForEachMaterial; null materials skipped); a dead or other
    // component: nothing.
    static void ApplyToObject(eng::Component* object, const render::MapLayerSettings* settings);

    static void SetupSlot(MapLayerSlotOwner& owner, eng::Material* material, std::int32_t slotIndex);

    // A material drawn on a slot: when its shader is the layer shader, ApplySlot with the slot textures
    // first; then BindLayerTexture with the slot's strength (1 without settings).
    void BindMaterial(const render::MapLayerSettings* context, eng::Material* material, std::int32_t slot);
    // BindMaterial for the renderer's material.
    void BindRenderer(const render::MapLayerSettings* context, eng::Renderer& renderer, std::int32_t slot);
    // The main texture becomes the white solid texture with blend 1; then the texture named after the
    // material's source texture and the layer suffix is looked up in the texture group: when it is there it
    // becomes the main texture (wrapping across, clamped up) with the blend at the strength; when the group
    // does not hold it the material keeps the solid colour. NullReferenceException for no material or no
    // source texture.
    void BindLayerTexture(eng::Material* material, float strength);
    eng::Texture* GetLoadedTexture() const { return loadedTexture_.get(); }
    // By the final segment of the record's asset path (split at / and \\): the path binding name binds
    // the shared textures, the sprite binding name runs SpriteTextureBinder::Bind; any other does nothing.
    void BindByAssetPath(MapMeshObject* meshObject, eng::Material& material,
                         const LayerTextureRecord& record);
    // Name i of the record's list (empty names skipped) is loaded as a sprite of the record's folder and its
    // texture bound to property id i. A name past the id list is an IndexOutOfRangeException; a sprite
    // that is not loaded or has no texture is a FileNotFoundException naming it.
    static void BindSpriteTextures(eng::Material& material, const std::vector<int>& propertyIds,
                                   const LayerTextureRecord& record);
    // The final segment of a path split at / and \\.
    static std::string FinalSegment(const std::string& path);

    const std::string& GetTextureGroup() const { return textureGroup_; }
    const eng::Vector2& GetViewSize() const { return viewSize_; }

    // --- keyed entries, as the field camera's material forwarders reach them ---
    // An entry numbered `number` under the key, value 0 (an entry there already is kept).
    void AddKeyedEntry(const std::string& key, std::int32_t number) {
        keyedEntries_[key].try_emplace(number, 0.0f);
    }
    // Every entry under the key (only the numbered one when a number is given) takes the value; a key the
    // set does not hold: nothing.
    void SetEntries(const std::string& key, float value, std::optional<std::int32_t> number);
    // Whether an entry under the key (the numbered one when a number is given) holds a value other than 0.
    bool TestEntries(const std::string& key, std::optional<std::int32_t> number) const;
    std::optional<float> GetKeyedEntry(const std::string& key, std::int32_t number) const;

private:
    static std::size_t CheckSlot(std::int32_t slot);

    std::string textureGroup_;
    eng::Vector2 viewSize_{0.0f, 0.0f};
    eng::Ref<eng::Texture> loadedTexture_;
    std::array<LayerEntry, kSlotCount> entries_{};
    std::map<const void*, std::vector<std::shared_ptr<Handler>>> handlers_;
    std::map<std::string, std::map<std::int32_t, float>> keyedEntries_;
};

// Binds a record's sprite textures (one name, to the decal property) to a material and, with a mesh object,
// gives the object a material made from it.
class SpriteTextureBinder {
public:
    SpriteTextureBinder() = delete;
    static const std::vector<int>& PropertyIds();
    // BindSpriteTextures with the binder's one property; then the mesh object (when given) replaces its
    // material by one made from this one, keeps a callback that binds the record's textures to the new
    // material again, and is refreshed. Answers the material the textures ended on.
    static eng::Material* Bind(MapMeshObject* meshObject, eng::Material& material,
                               const LayerTextureRecord& record);
};

}  // namespace game
