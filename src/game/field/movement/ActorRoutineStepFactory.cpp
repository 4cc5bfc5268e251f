/*
 * Turns stored records into runnable steps: CreateRoutine passes a file's records to CreateList,
 * which calls Create for each one, and Create picks the class by kind. Nothing is kept between
 * calls. The steps come back without map services, so moving steps must still be prepared before
 * they run.
 */
#include "game/field/movement/ActorRoutineStepFactory.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/field/movement/FadeInStep.h"
#include "game/field/movement/FadeOutStep.h"
#include "game/field/movement/JumpStep.h"
#include "game/field/movement/MoveToTileStep.h"
#include "game/field/movement/NamedValueStep.h"
#include "game/field/movement/PlayMotionStep.h"
#include "game/field/movement/PlaySoundStep.h"
#include "game/field/movement/SetVariableStep.h"
#include "game/field/movement/WaitStep.h"
#include "game/field/movement/WaitVariableStep.h"

namespace game {

std::shared_ptr<ActorRoutineStep> ActorRoutineStepFactory::Create(const ActorRoutineStepRecord& record) {
    // These numbers are the kinds stored in routine files. FadeInStep and FadeOutStep pass the
    // same 5 and 6 to their base class, and CommandSequenceBehaviour tests for 1 and 7, so a
    // change here must be made there too.
    switch (record.kind) {
        case 1:
            return std::make_shared<MoveToTileStep>(record);
        case 2:
            return std::make_shared<WaitStep>(record);
        case 3:
            return std::make_shared<PlayMotionStep>(record);
        case 4:
            return std::make_shared<NamedValueStep>(record);
        case 5:
            return std::make_shared<FadeInStep>(record);
        case 6:
            return std::make_shared<FadeOutStep>(record);
        case 7:
            return std::make_shared<JumpStep>(record);
        case 8:
            return std::make_shared<PlaySoundStep>(record);
        case 9:
            return std::make_shared<SetVariableStep>(record);
        case 10:
            return std::make_shared<WaitVariableStep>(record);
        default:
            throw eng::ArgumentException("an actor routine step has an unknown kind: " +
                                         std::to_string(record.kind));
    }
}

std::vector<std::shared_ptr<ActorRoutineStep>> ActorRoutineStepFactory::CreateList(
    const std::vector<ActorRoutineStepRecord>& records) {
    std::vector<std::shared_ptr<ActorRoutineStep>> steps;
    // Step i comes from record i. If Create throws, the local list goes away with the steps made
    // so far.
    steps.reserve(records.size());
    for (const ActorRoutineStepRecord& record : records)
        steps.push_back(Create(record));
    return steps;
}

// A file without steps gives a routine with an empty list, not a null pointer.
std::shared_ptr<ActorRoutine> ActorRoutineStepFactory::CreateRoutine(const ActorRoutineFile& file) {
    return std::make_shared<ActorRoutine>(CreateList(file.steps));
}

}  // namespace game
