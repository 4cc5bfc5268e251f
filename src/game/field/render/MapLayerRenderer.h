#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/field/actors/ColorFade.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/render/TileLayerMesh.h"
#include "game/system/input/WrapTracker.h"

namespace eng {
class GameObject;
class Material;
class Texture;
}  // namespace eng

namespace game {

class MapLayer;
struct MapTileGrid;

// What a layer renderer is told about the map's effects: the map's name and size, the chunks by name index
// with their layer and their materials.
class MapLayerEffects {
public:
    virtual ~MapLayerEffects() = default;
    virtual void SetMap(const std::string& name, std::int32_t width, std::int32_t height,
                        const MapTileGrid& map) = 0;
    virtual void RegisterChunk(std::int32_t nameIndex, const MapLayer& layer) = 0;
    virtual void TakeMaterial(eng::Material& material, class MapLayerRenderer& renderer,
                              std::int32_t nameIndex) = 0;
    // An object layer built from the record (its effect value is the record's); nothing by default.
    virtual void RegisterObjectLayer(class MapObjectLayerView& /*layer*/, const MapLayer& /*record*/) {}
};

// Draws a map's tile layers (numbered 9 to 12) without a mesh of the whole map: a window of 16-pixel quads
// just larger than the view, centred on the tile under the camera. A camera move only shifts the window's
// root by the sub-tile remainder; when the centre tile changes, the quads are told which map tiles they show.
// Each tile layer is drawn by a pair of chunks built on the window mesh. Layers can be offset and scrolled
// on their own; maps can repeat horizontally, vertically or both (a wrap tracker keeps the window offset
// continuous across the seam). Operations that touch chunks do nothing while the renderer is not active and
// enabled, except the overlay source and the layer visibility. As a map layer's mesh object it lets the
// layer materials replace its chunks' material and write the layer parameters of every chunk.
class MapLayerRenderer : public FieldActor, public MapMeshObject {
public:
    static constexpr std::int32_t kChunksPerLayer = 2;
    static constexpr std::int32_t kUnset = std::numeric_limits<std::int32_t>::max();
    // The name of the window root and the marker of a layer no renderer draws.
    static constexpr const char* kChunkRootName = "MapLayerChunks";
    static constexpr const char* kExcludedLayerMarker = "(unseen)";
    // The material properties the renderer writes.
    static constexpr const char* kWindowOffsetXProperty = "_WindowOffsetX";
    static constexpr const char* kWindowOffsetYProperty = "_WindowOffsetY";
    static constexpr const char* kColorProperty = "_Color";
    static constexpr const char* kOverlayTextureProperty = "_OverlayTex";
    static constexpr const char* kOverlaySwitchProperty = "_OverlayOn";
    static constexpr const char* kTintColorProperty = "_TintColor";
    static constexpr const char* kTintValueProperty = "_TintValue";
    static constexpr const char* kLayerColorProperty = "_LayerColor";

    // One tile layer's own window: its offset (zero: it follows the shared window), its centre, its scroll
    // speeds in pixels per second and its own tile indices.
    struct LayerState {
        eng::Vector3 offset{0.0f, 0.0f, 0.0f};
        std::int32_t centerColumn = 0;
        std::int32_t centerRow = 0;
        std::int32_t speedX = 0;
        std::int32_t speedY = 0;
        std::vector<std::int32_t> layerTiles;

        void ResetOffset() { offset = {0.0f, 0.0f, 0.0f}; }
        bool IsScrolling() const { return speedX != 0 || speedY != 0; }
    };

    // The map a renderer builds for: its tile data, size in tiles, loop kind (0 none, 1 x, 2 y, 3 both) and
    // name.
    struct MapSource {
        std::shared_ptr<MapTileGrid> data;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t loopKind = 0;
        std::string name;
    };
    // The native view the map object factory sizes a chunk's part by (an object layer's, times its scale).
    static constexpr float kNativeWidth = 320.0f;
    static constexpr float kNativeHeight = 180.0f;
    // Makes the object of a chunk through the map object factory: the tile-layer part of the layer at the
    // size with the name suffix (the first chunk's marker or the second's), sharing the mesh of the first
    // chunk a second chunk is linked to (null for a first chunk). A renderer builds no chunk without it.
    using ChunkFactory = std::function<TileLayerMesh*(const MapLayer& layer, const eng::Vector2& size,
                                                      const std::string& suffix, const TileLayerMesh* first)>;

    MapLayerRenderer();

    virtual std::int32_t ChunksPerLayer() const { return kChunksPerLayer; }
    virtual const std::array<std::string, 8>& ChunkNames() const { return chunkNames_; }
    // Stores the view size and makes the window root under the renderer.
    virtual void Initialize(const eng::Vector2& viewSize);
    // A new map: its size and loop kind, the window mesh, fresh layer states, then the chunks.
    virtual void Build(const MapSource& map, const ChunkFactory& factory, MapLayerEffects* effects,
                       bool flag);
    // A new view size: the window mesh and tile arrays again, then the camera at the position.
    virtual void Rebuild(const eng::Vector2& viewSize, const eng::Vector3& position, bool ignored, bool flag);
    void SetLoopMode(std::int32_t loopKind);
    // Releases every chunk.
    virtual void ClearChunks();

    virtual bool SetLayerVisible(std::int32_t layer, bool visible, bool second);
    virtual bool IsLayerVisible(std::int32_t layer, bool second) const;
    virtual void SetLayerVisibleBoth(std::int32_t layer, bool visible);

    // Clamps the target to the map (unless it loops or noClamp), adds the offset and moves the window.
    virtual void SetCameraPosition(eng::Vector3 target, const eng::Vector3& offset, bool noClamp);
    // The scrolling layers move by the frame's time (the chunks advance their tile animation in their own
    // per-frame update).
    virtual void UpdateFrame();
    void RefreshAnimatedTiles();
    virtual void ResetAll();
    // The renderer does not step as an actor.
    void Update() override {}

    // Index 0-3 (layer number - 9); any other index is an index error.
    void SetLayerOffset(std::int32_t index, float x, float y);
    void SetLayerScroll(std::int32_t index, std::int32_t speedX, std::int32_t speedY);
    void RefreshTiles();
    void RefreshLayerTiles(std::int32_t index, LayerState& state);

    void SetSecondColor(const eng::Color& color);
    void SetOverlaySource(eng::Texture* source);
    void SetTint(const eng::Color& color, float value);
    // The layers' colour (white until a fade) fades from where it is to the colour, each channel clamped to
    // 0-1, over the seconds of the frames' time (0 or less: at once); every chunk's material takes it at
    // each change. A new fade replaces a running one.
    void FadeColor(const eng::Color& colour, float seconds) override;
    const eng::Color& GetLayerColor() const { return layerColour_.GetColor(); }
    bool IsLayerColorFading() const { return !layerColour_.IsIdle(); }

    std::int32_t GetVisibleWidth() const { return std::min(mapWidth_, windowWidth_); }
    std::int32_t GetVisibleHeight() const { return std::min(mapHeight_, windowHeight_); }
    std::int32_t IndexOfChunkName(const std::string& name) const;

    // --- what the window holds (read by the map view and tests) ---
    std::int32_t GetWindowWidth() const { return windowWidth_; }
    std::int32_t GetWindowHeight() const { return windowHeight_; }
    std::int32_t GetMapWidth() const { return mapWidth_; }
    std::int32_t GetMapHeight() const { return mapHeight_; }
    bool LoopsX() const { return loopX_; }
    bool LoopsY() const { return loopY_; }
    // The tracker that keeps the window offset continuous across a looping map's seam (null on a map that
    // does not loop).
    const WrapTracker* GetLoopWrapper() const { return loopWrapper_.has_value() ? &*loopWrapper_ : nullptr; }
    std::int32_t GetCenterColumn() const { return windowCenterColumn_; }
    std::int32_t GetCenterRow() const { return windowCenterRow_; }
    const std::vector<eng::Vector3>& GetVertices() const { return vertices_; }
    const std::vector<std::int32_t>& GetTriangles() const { return triangles_; }
    const std::vector<std::int32_t>& GetTileIndices() const { return tileIndices_; }
    const std::vector<eng::Ref<TileLayerMesh>>& GetChunks() const { return chunks_; }
    const LayerState& GetLayerState(std::int32_t index) const;
    eng::GameObject* GetChunkRoot() const { return chunkRoot_.get(); }
    const eng::Vector3& GetCameraPosition() const { return cameraPosition_; }
    const eng::Vector2& GetViewSize() const { return viewSize_; }

    std::string TypeName() const override { return "MapLayerRenderer"; }

    // --- as a map layer's mesh object ---
    // A copy of the source becomes the chunks' material (the previous one is destroyed); answers the copy.
    eng::Material* ReplaceMaterial(const eng::Material& source) override;
    // Run with each chunk's new material whenever the chunks take the replaced material.
    void SetMaterialCallback(std::function<void(eng::Material*)> callback) override;
    // Every chunk takes its own copy of the replaced material and the callback runs on it; chunks built
    // later take it too. Nothing before a material was replaced.
    void Refresh() override;
    // Per tile layer drawn (the chunks' layer number), the materials of its first and second chunk.
    std::vector<DrawnLayer> GetDrawnLayers() override;
    eng::Material* GetReplacedMaterial() const { return replacedMaterial_.get(); }

    // The window's quad columns (or rows) for a view width (or height) in pixels: always odd, at least one
    // tile wider than the view on each side.
    static std::int32_t WindowTilesFor(float viewPixels);

protected:
    // The layer order of the build: layers of the four known names by that order, others keep theirs.
    static bool CompareLayers(const MapLayer* a, const MapLayer* b);
    const std::shared_ptr<MapTileGrid>& GetMapData() const { return mapData_; }
    // Every chunk past the count is hidden; the others are registered with the effects.
    void AssignChunkEffects(std::int32_t count, MapLayerEffects* effects);
    virtual std::vector<const MapLayer*> SelectLayers(const MapTileGrid& map) const;
    virtual void BuildChunks(const ChunkFactory& factory, MapLayerEffects* effects, bool flag);
    virtual void CreateChunkPair(const ChunkFactory& factory, const MapLayer& layer, std::int32_t k);
    // The chunk at the index set up again for the layer under its name with the suffix and shown (null for
    // a dead one).
    TileLayerMesh* ReuseChunk(std::size_t index, const MapLayer& layer, const std::string& suffix);
    // A new chunk for the layer from the factory, under the chunk root, set up and appended. No factory, or
    // one that makes no chunk, is an InvalidOperationException naming the layer.
    TileLayerMesh* MakeChunk(const ChunkFactory& factory, const MapLayer& layer, const std::string& suffix,
                             const TileLayerMesh* first);

private:
    void ComputeWindowSize();
    void BuildWindowMesh();
    void FillTileIndices(std::int32_t column, std::int32_t row, std::vector<std::int32_t>& out) const;
    void ResetLayerStates();
    void UpdateWindow();
    void UpdateLayerWindow(std::int32_t index);
    void ApplyWindowOffset(std::int32_t column, std::int32_t row);
    void ClampColumn(std::int32_t& column) const;
    std::int32_t ClampRow(std::int32_t& row) const;
    TileLayerMesh* FirstChunkOf(std::int32_t layerIndex) const;
    LayerState& StateAt(std::int32_t index);
    void ForEachSecondChunk(const std::function<void(eng::Material&)>& action) const;
    void ForEachChunkMaterial(const std::function<void(eng::Material&)>& action) const;
    // The chunk's set-up on the window mesh for the layer; its tiles and clock start again.
    void SetUpChunk(TileLayerMesh& chunk, const MapLayer& layer);

    std::array<LayerState, 4> layerStates_;
    std::array<std::string, 8> chunkNames_;
    eng::Ref<eng::GameObject> chunkRoot_;
    std::vector<eng::Ref<TileLayerMesh>> chunks_;
    eng::Vector2 viewSize_{0.0f, 0.0f};
    std::int32_t windowCenterColumn_ = kUnset;
    std::int32_t windowCenterRow_ = kUnset;
    std::shared_ptr<MapTileGrid> mapData_;
    std::vector<eng::Vector3> vertices_;
    std::vector<std::int32_t> tileIndices_;
    std::vector<std::int32_t> triangles_;
    std::int32_t mapWidth_ = 0;
    std::int32_t mapHeight_ = 0;
    bool loopX_ = false;
    bool loopY_ = false;
    std::int32_t windowWidth_ = 0;
    std::int32_t windowHeight_ = 0;
    eng::Vector3 cameraPosition_;
    std::optional<WrapTracker> loopWrapper_;
    eng::Ref<eng::Material> replacedMaterial_;
    std::function<void(eng::Material*)> materialCallback_;
    ColorFade layerColour_;
};

}  // namespace game
