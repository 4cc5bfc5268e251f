#pragma once

#include <cstdint>
#include <string>

#include "game/field/render/MapObjectLayerRenderer.h"

namespace game {

// The object-layer renderer of the larger view: its object layers are built at twice the native size and
// take the view size once built.
class WideMapObjectLayerRenderer : public MapObjectLayerRenderer {
public:
    std::string TypeName() const override { return "WideMapObjectLayerRenderer"; }
    float GetObjectLayerScale() const override { return 2.0f; }

protected:
    void BuildChunks(const ChunkFactory& factory, MapLayerEffects* effects, bool flag) override;
};

}  // namespace game
