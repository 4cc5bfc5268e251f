#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/field/render/MapLayerRenderer.h"

namespace game {

// A layer renderer that draws each of the map's four tile layers once, over the whole map, into a render
// texture of its own (through the camera manager's layer camera of that layer) instead of a window that
// follows the camera. It has one chunk per tile layer, kept on object layer 4, and shows and hides its chunks
// by activating them. The field view owns it; main thread only.
class MapLayerSnapshot : public MapLayerRenderer {
public:
    // The suffix of a chunk's object name (after the layer's name and the separator; it holds the first
    // chunk's marker) and the chunks' object layer.
    static constexpr const char* kChunkSuffix = "#1snapshot";
    static constexpr std::int32_t kChunkObjectLayer = 4;

    MapLayerSnapshot();

    std::string TypeName() const override { return "MapLayerSnapshot"; }
    std::int32_t ChunksPerLayer() const override { return 1; }
    const std::array<std::string, 4>& GetChunkLabels() const { return chunkLabels_; }

    // Only with the map's snapshot flag: shows itself, builds the map, sets its view to the whole map and
    // renders tile layers 0 to 3 in order, each alone, repeating when the map loops on either axis. It is
    // hidden again in every case. Its chunks come from the factory.
    void RenderAll(const MapSource& map, bool snapshotFlag, const ChunkFactory& factory);
    // The layer camera of the index renders the whole map once into a new width x height texture (point
    // filtered; repeating when looping, clamped otherwise); the texture it drew into before is destroyed.
    void RenderLayer(std::int32_t width, std::int32_t height, std::int32_t layerIndex, bool looping);

    // Whether the first chunk of the layer (index 0 to 3) is active.
    bool IsLayerVisible(std::int32_t layer, bool second) const override;
    // Activates or deactivates the first matching chunk; answers whether one matched.
    bool SetLayerVisible(std::int32_t layer, bool visible, bool second) override;
    bool SetLayerVisible(std::int32_t layer, bool visible) { return SetLayerVisible(layer, visible, false); }

protected:
    // One chunk per tile layer: an earlier map's chunk at the index is set up again, else a new one is made.
    void CreateChunkPair(const ChunkFactory& factory, const MapLayer& layer, std::int32_t k) override;

private:
    std::array<std::string, 4> chunkLabels_;
};

}  // namespace game
