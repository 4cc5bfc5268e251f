#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// One step of an actor routine as a routine file stores it; the kind (1 to 10) chooses the step class and
// each class reads the fields it uses. The member names are the file's keys.
struct ActorRoutineStepRecord {
    std::int32_t kind = 0;
    std::int32_t moveOption = 0;
    std::string name;
    std::int32_t tileX = 0;
    std::int32_t tileY = 0;
    std::int32_t layer = 2;
    float speed = 1.0f;
    std::int32_t repeatCount = 0;
    float delay = 0.0f;
    float value = 0.0f;
    float duration = 0.0f;
    float height = 0.0f;
    std::int32_t soundId = 0;
    float soundNumber = 0.0f;
    std::int32_t soundOption = 0;
    std::int32_t variableKind = 0;
    std::int32_t variableIndex = 0;
    std::int32_t variableValue = 0;

    friend bool operator==(const ActorRoutineStepRecord&, const ActorRoutineStepRecord&) = default;
};

FIELDS(ActorRoutineStepRecord, kind, moveOption, name, tileX, tileY, layer, speed, repeatCount, delay, value,
       duration, height, soundId, soundNumber, soundOption, variableKind, variableIndex, variableValue);

// A routine file: the routine's steps in order.
struct ActorRoutineFile {
    std::vector<ActorRoutineStepRecord> steps;
};

FIELDS(ActorRoutineFile, steps);

}  // namespace game
