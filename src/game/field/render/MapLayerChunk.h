#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace game {

class MapLayer;
struct MapTileGrid;

// One chunk of a map tile layer as a layer renderer draws it: set up on the renderer's window mesh (its
// vertex and triangle lists, shared, not copied) for one tile layer of the map, it takes the map tile index
// of every window quad and shows, per quad, that tile's current tile id (what its texture coordinates
// address), which it refreshes as the layer's animation clock runs. A layer has a first and a second chunk;
// only the first takes tiles and ticks, the second is linked to it.
class MapLayerChunk final : public eng::MonoBehaviour {
public:
    // The marker a first chunk's object name holds, and the second chunk's.
    static constexpr const char* kFirstSuffix = "#1";
    static constexpr const char* kSecondSuffix = "#2";

    // Takes the layer's material texture, layer number (also its object's engine layer) and depth from the
    // record and the window mesh.
    void Setup(std::shared_ptr<MapTileGrid> map, const MapLayer* layer,
               const std::vector<eng::Vector3>* vertices, const std::vector<std::int32_t>* triangles);
    // A new window mesh (after a new view size).
    void SetMesh(const std::vector<eng::Vector3>* vertices, const std::vector<std::int32_t>* triangles);
    // The map tile index of every window quad; the shown tiles are refreshed for the current clock.
    void SetTiles(const std::vector<std::int32_t>& tileIndices);
    // Advances the animation clock of an animated layer by the seconds and refreshes the shown tiles.
    void Tick(float seconds);
    void RefreshTiles();
    // The clock back to 0 and no tiles.
    void ResetClock();
    void SetRendererEnabled(bool value) { rendererEnabled_ = value; }
    bool IsRendererEnabled() const { return rendererEnabled_; }
    // Runs the action with the chunk's material (made on first use).
    void WithMaterial(const std::function<void(eng::Material&)>& action);
    eng::Material& GetMaterial();
    // The chunk's material becomes a copy of the source (its previous one is destroyed); answers the copy.
    eng::Material& TakeMaterialCopy(const eng::Material& source);
    // Destroys the chunk's object (and its material).
    void Release();
    // The chunk of the tile layer (layer number index + 9) that is the first chunk (second false) or the
    // second.
    bool Matches(std::int32_t layerIndex, bool second) const;
    bool IsFirst() const;

    std::int32_t GetLayerNumber() const { return layerNumber_; }
    const MapLayer* GetLayer() const { return layer_; }
    const std::vector<std::int32_t>& GetTileIndices() const { return tileIndices_; }
    // Per window quad, the tile id shown (0 for a quad whose map tile has none).
    const std::vector<std::int32_t>& GetShownTiles() const { return shownTiles_; }
    const std::vector<eng::Vector3>* GetVertices() const { return vertices_; }
    float GetClock() const { return clockMs_; }
    // The first chunk a second chunk is linked to.
    eng::Ref<MapLayerChunk> linkedFirst;

    std::string TypeName() const override { return "MapLayerChunk"; }

private:
    std::shared_ptr<MapTileGrid> map_;
    const MapLayer* layer_ = nullptr;
    const std::vector<eng::Vector3>* vertices_ = nullptr;
    const std::vector<std::int32_t>* triangles_ = nullptr;
    std::vector<std::int32_t> tileIndices_;
    std::vector<std::int32_t> shownTiles_;
    std::int32_t layerNumber_ = 0;
    float clockMs_ = 0.0f;
    bool rendererEnabled_ = true;
    eng::Ref<eng::Material> material_;
};

}  // namespace game
