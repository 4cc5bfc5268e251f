#include "game/field/render/WalkerData.h"

#include "game/field/actors/FieldTimingUtil.h"

namespace game {

float WalkerData::SpeedOfKind(std::int32_t speedKind) {
    return FieldTimingUtil::GetRateForKind(speedKind);
}

std::int32_t WalkerData::MoveKindOfMask(std::int32_t mask) {
    switch (mask) {
        case 2:
            return 1;
        case 4:
            return 3;
        case 8:
            return 5;
        case 15:
            return 7;
        case 26:
            return 8;
        default:
            return 0;
    }
}

void WalkerData::Setup(const MapObjectDef& settings) {
    ActorObjectData::Setup(settings);
    appearanceId = settings.kindMasterId;
    appearanceName = RequireAppearanceName(appearanceId, id);
    appearanceKey = LowerAscii(appearanceName);
    walkValue = settings.limitA;
    moveKind = MoveKindOfMask(directionMask);
    speed = SpeedOfKind(settings.speedKind);
    stepCount = settings.stepCount <= 0 ? 1 : settings.stepCount;
    isSolid = settings.cellLayerFlag.value_or(false);
    isEnabled = settings.initialSwitch.value_or(true);
    movementKind = settings.movementKind;
    areaOrRouteId = settings.moveAreaId;
    speedLevel = settings.speedLevel;
    // A negative wait or no steps would stall the walker: none and one instead.
    interval = settings.moveInterval > 0.0f ? settings.moveInterval : 0.0f;
    stepsPerMove = settings.stepsPerMove <= 0 ? 1 : settings.stepsPerMove;
    turnBack = settings.turnBack;
    steppingFlag = settings.stepping;
    fixedFacing = settings.fixedFacing;
    alwaysActive = settings.alwaysActive;
    givesWay = settings.givesWay;
    randomStart = settings.randomStart;
}

}  // namespace game
