#pragma once

#include <cstdint>
#include <string>

#include "game/field/render/MovingActorData.h"
#include "game/field/render/RectObjectData.h"

namespace game {

// A switch object's record: a still map object with the switch's kind (5: it follows a map flag, valueA),
// the map flag's id (flag kind 0, mapFlagId), whether arming hides it at once (markFlag) and whether the
// switch works at all (enabledA, on unless the map turns it off).
class SwitchObjectData : public MovingActorData {
public:
    static constexpr std::int32_t kFlagSwitchKind = 5;

    void Setup(const MapObjectDef& settings) override;

    std::int32_t switchKind = 0;
    std::int32_t flagId = 0;
    bool hideOnArm = false;
    bool switchEnabled = true;
};

// A jump area's record: the jump's offset in tiles (valueA right, valueB up), the motion it plays (textB),
// the speed kind its step time comes from (speedKind) and whether it is switched off (enabledA off).
class JumpAreaData : public RectObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    std::string motionName;
    std::int32_t jumpSpeedKind = 0;
    bool disabled = false;
};

// A timer area's record: the two numbers its countdown's key is made of (valueA, valueB) and the countdown's
// seconds (timeSeconds).
class TimerAreaData : public RectObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t keyFirst = 0;
    std::int32_t keySecond = 0;
    float seconds = 0.0f;
};

}  // namespace game
