#pragma once

#include <cstdint>

#include "game/field/actors/FieldObjectData.h"

namespace game {

// A band mesh object (FieldBandMeshActor): its horizontal pixel offset (the pixel x, whose rest below a
// tile shifts the bands), whether every band takes one depth, whether it shows at start, its queue flag,
// whether its picture is cut into rows, its depth index (the settings' mode value, -1 by default), the
// index of its shader parameter pair and a shader value; its collider flag is the root's solid flag.
class BandMeshData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    float pixelOffset = 0.0f;
    bool flatDepth = false;
    bool shownAtStart = true;
    bool queueFlag = false;
    bool splitRows = false;
    std::int32_t depthIndex = 0;
    std::int32_t shaderIndex = 0;
    std::int32_t shaderValue = 0;
};

}  // namespace game
