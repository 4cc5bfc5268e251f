#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderTexture.h"

namespace eng {
class Material;
}  // namespace eng

namespace game {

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

    // The shared layer-texture table (property to texture) and its binding to a material.
    static void SetDefaultTexture(const std::string& property, eng::Texture* texture);
    static void ApplySharedTextures(eng::Material& material);

    const std::string& GetTextureGroup() const { return textureGroup_; }
    const eng::Vector2& GetViewSize() const { return viewSize_; }

private:
    static std::size_t CheckSlot(std::int32_t slot);

    std::string textureGroup_;
    eng::Vector2 viewSize_{0.0f, 0.0f};
    std::array<LayerEntry, kSlotCount> entries_{};
    std::map<const void*, std::vector<std::shared_ptr<Handler>>> handlers_;
};

}  // namespace game
