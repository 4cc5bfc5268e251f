#pragma once

#include <memory>
#include <vector>

#include "game/field/movement/ActorRoutine.h"
#include "game/field/movement/ActorRoutineStep.h"
#include "game/field/movement/ActorRoutineStepRecord.h"

namespace game {

// Makes routine steps from their records.
class ActorRoutineStepFactory {
public:
    ActorRoutineStepFactory() = delete;

    // The step class of the record's kind: 1 MoveToTileStep, 2 WaitStep, 3 PlayMotionStep, 4 NamedValueStep,
    // 5 FadeInStep, 6 FadeOutStep, 7 JumpStep, 8 PlaySoundStep, 9 SetVariableStep, 10 WaitVariableStep. Any
    // other kind is an ArgumentException naming it.
    static std::shared_ptr<ActorRoutineStep> Create(const ActorRoutineStepRecord& record);
    // Create of each record in order; a bad kind builds nothing.
    static std::vector<std::shared_ptr<ActorRoutineStep>> CreateList(
        const std::vector<ActorRoutineStepRecord>& records);
    static std::shared_ptr<ActorRoutine> CreateRoutine(const ActorRoutineFile& file);
};

}  // namespace game
