#pragma once

#include <cstdint>
#include <string>

#include "game/field/render/MapLayerRenderer.h"

namespace game {

// A plain tile renderer kept at the height of the map graphics camera (entry 13) and drawn on engine
// layer 18.
class AlignedMapLayerRenderer : public MapLayerRenderer {
public:
    static constexpr std::int32_t kEngineLayer = 18;

    std::string TypeName() const override { return "AlignedMapLayerRenderer"; }
    void Initialize(const eng::Vector2& viewSize) override;

protected:
    void CreateChunkPair(const ChunkFactory& factory, const MapLayer& layer, std::int32_t k) override;
};

}  // namespace game
