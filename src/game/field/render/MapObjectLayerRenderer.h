#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/field/render/MapLayerRenderer.h"

namespace eng {
class GameObject;
}

namespace game {

class MapObjectLayerView;

// A map layer renderer that also builds the map's object layers: whole pictures placed as their own objects
// under two roots (kind 1 under the first, kind 3 under the second) that scroll, fade and change material
// values when scripts and the field map view ask. Layer records of kind 2 are tile layers (drawn by chunk
// pairs as the base does); other kinds are ignored. Kind-1 layers stack in record order: each new one is put
// in front (the earlier ones move 1 unit back) and takes the next render queue from 2000.
class MapObjectLayerRenderer : public MapLayerRenderer {
public:
    static constexpr const char* kRootAName = "ObjectLayersA";
    static constexpr const char* kRootBName = "ObjectLayersB";
    static constexpr std::int32_t kBaseRenderQueue = 2000;

    // Makes the object layer of a record at a size (none: a plain object with an object layer component).
    using ObjectLayerFactory =
        std::function<MapObjectLayerView*(const MapLayer& record, const eng::Vector2& size)>;
    // Finishes a kind-1 layer's record once its object is placed.
    using RecordFinisher = std::function<void(const MapLayer& record, MapObjectLayerView& layer)>;

    std::string TypeName() const override { return "MapObjectLayerRenderer"; }

    void SetObjectLayerFactory(ObjectLayerFactory factory, RecordFinisher finisher = nullptr);
    void Initialize(const eng::Vector2& viewSize) override;
    // The base rebuild, then every object layer takes the view size and the camera position.
    void Rebuild(const eng::Vector2& viewSize, const eng::Vector3& position,
                 const eng::Vector3& cameraPosition, bool flag);
    void Rebuild(const eng::Vector2& viewSize, const eng::Vector3& position, bool ignored,
                 bool flag) override;
    void ClearChunks() override;
    void UpdateFrame() override;
    void ResetAll() override;
    // Releases and destroys every object layer.
    void RemoveObjectLayers();
    void SetObjectLayerPosition(const eng::Vector3& position);
    virtual float GetObjectLayerScale() const { return 1.0f; }

    // Kind 2 is the tile layers' visibility; another kind is that of its object layers (the picture only when
    // flag is false).
    void SetLayerVisibleByKind(std::int32_t layer, bool visible, bool flag, std::int32_t kind);
    bool IsLayerVisibleByKind(std::int32_t layer, bool flag, std::int32_t kind) const;

    // Operations on the object layer of the id and kind; none matching is an InvalidOperationException
    // naming both.
    void ShowObjectLayer(std::int32_t id, std::int32_t kind, float duration);
    void HideObjectLayer(std::int32_t id, std::int32_t kind, float duration);
    void SetObjectLayerScrollEnabled(std::int32_t id, std::int32_t kind, bool enabled);
    void SetObjectLayerScroll(std::int32_t id, std::int32_t kind, bool enabled, float speedX, float speedY);
    // The kind-3 layer of the id blends when it can (nothing for a layer that cannot).
    void StartObjectLayerTransition(std::int32_t id, float from, float to, std::function<void()> callback);
    void StartObjectLayerTimedTransition(std::int32_t id, float from, float to, float duration,
                                         std::function<void()> callback);

    // Properties are shader property ids (eng::Shader::PropertyToID).
    void SetObjectLayerColor(const std::string& shaderName, std::int32_t property, const eng::Color& colour);
    void SetObjectLayerFloat(const std::string& shaderName, std::int32_t property, float value);
    // For every chunk in order that passes the layer filter and whose material's shader is shaderName. With
    // no layer list every chunk passes; with one, chunk i passes when i = 2 x L - 18 for a listed layer L
    // (a layer's first chunk).
    void SetChunkColors(const std::string& shaderName, const std::map<std::int32_t, eng::Color>& colours,
                        const std::optional<std::vector<std::int32_t>>& layers);
    void SetChunkFloats(const std::string& shaderName, const std::map<std::int32_t, float>& values,
                        const std::optional<std::vector<std::int32_t>>& layers);
    void SetChunkKeyword(const std::string& shaderName, const std::string& keyword, bool enabled,
                         const std::optional<std::vector<std::int32_t>>& layers);

    void ActivateObjectLayerActors();
    void NotifyObjectLayersA();
    void NotifyObjectLayersB();
    // Object layer i takes the scroll of the other's layer i, for every layer of this renderer; the other
    // having fewer is an IndexOutOfRangeException. CopyScrollFrom does nothing for a renderer of another
    // type.
    virtual void CopyScrollFrom(const MapLayerRenderer& other);
    void CopyScrollFromRenderer(const MapObjectLayerRenderer& other);

    const std::vector<eng::Ref<MapObjectLayerView>>& GetObjectLayers() const { return objectLayers_; }
    eng::GameObject* GetObjectRootA() const { return objectRootA_.get(); }
    eng::GameObject* GetObjectRootB() const { return objectRootB_.get(); }

protected:
    std::vector<const MapLayer*> SelectLayers(const MapTileGrid& map) const override;
    void BuildChunks(const ChunkFactory& factory, MapLayerEffects* effects, bool flag) override;

private:
    MapObjectLayerView* MakeObjectLayer(const MapLayer& record);
    MapObjectLayerView& FindObjectLayer(std::int32_t id, std::int32_t kind) const;
    void ForEachPassingChunk(const std::string& shaderName,
                             const std::optional<std::vector<std::int32_t>>& layers,
                             const std::function<void(eng::Material&)>& action) const;

    eng::Ref<eng::GameObject> objectRootA_;
    eng::Ref<eng::GameObject> objectRootB_;
    std::vector<eng::Ref<MapObjectLayerView>> objectLayers_;
    ObjectLayerFactory factory_;
    RecordFinisher finisher_;
};

}  // namespace game
