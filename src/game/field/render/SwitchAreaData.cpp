/*
 * Copies general-purpose map settings into the records of switches, jump areas and timer areas.
 * Each Setup runs its base class's first, and the same setting, such as valueA, means something
 * different in each record.
 */
#include "game/field/render/SwitchAreaData.h"

namespace game {

void SwitchObjectData::Setup(const MapObjectDef& settings) {
    MovingActorData::Setup(settings);
    switchKind = settings.valueA;
    flagId = settings.mapFlagId;
    hideOnArm = settings.markFlag;
    switchEnabled = settings.enabledA;
}

void JumpAreaData::Setup(const MapObjectDef& settings) {
    RectObjectData::Setup(settings);
    offsetX = settings.valueA;
    offsetY = settings.valueB;
    motionName = settings.textB;
    jumpSpeedKind = settings.speedKind;
    // Inverted: enabledA true stores false here, while SwitchObjectData keeps it as it is.
    disabled = !settings.enabledA;
}

void TimerAreaData::Setup(const MapObjectDef& settings) {
    RectObjectData::Setup(settings);
    keyFirst = settings.valueA;
    keySecond = settings.valueB;
    seconds = settings.timeSeconds;
}

}  // namespace game
