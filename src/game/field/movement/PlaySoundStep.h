#pragma once

#include <cstdint>

#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// Kind 8: plays a sound effect by id, handing the sound manager the step's duration, sound number and
// option in its fade, start and pan places. An actor that is not active and enabled is an
// ActorRoutineException naming the kind.
class PlaySoundStep : public ActorRoutineStep {
public:
    PlaySoundStep(std::int32_t id, float first, float second, std::int32_t option);
    explicit PlaySoundStep(const ActorRoutineStepRecord& record);

    bool Start(FieldActor* actor) override;
    bool Update(FieldActor* /*actor*/) override { return true; }
    ActorRoutineStepRecord ToRecord() const override;

    std::int32_t soundId = 0;
    float soundNumber = 0.0f;
    std::int32_t soundOption = 0;
};

}  // namespace game
