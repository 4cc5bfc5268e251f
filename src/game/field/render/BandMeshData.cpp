/*
 * Copies a band mesh object's settings after the base class has read its own part.
 */
#include "game/field/render/BandMeshData.h"

namespace game {

void BandMeshData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    pixelOffset = settings.tilePosition.x;
    flatDepth = settings.flagPairA;
    shownAtStart = settings.enabledA;
    queueFlag = settings.drawFlag;
    // A turn flag that is not set counts as false.
    splitRows = settings.turnFlag.value_or(false);
    depthIndex = settings.modeValue;
    shaderIndex = settings.valueA;
    shaderValue = settings.valueB;
}

}  // namespace game
