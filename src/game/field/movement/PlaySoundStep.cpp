/*
 * Fires one sound effect from Start and ends at once, without waiting for the sound to finish. The
 * record constructor and ToRecord carry the same four values in both directions.
 */
#include "game/field/movement/PlaySoundStep.h"

#include <string>

#include "game/field/actors/FieldActor.h"
#include "game/field/movement/ActorRoutineException.h"
#include "game/system/sound/SoundManager.h"

namespace game {

PlaySoundStep::PlaySoundStep(std::int32_t id, float first, float second, std::int32_t option)
    : ActorRoutineStep(8), soundId(id), soundNumber(second), soundOption(option) {
    // duration belongs to the base class, so it cannot stand in the initialiser list above.
    duration = first;
}

PlaySoundStep::PlaySoundStep(const ActorRoutineStepRecord& record)
    : PlaySoundStep(record.soundId, record.duration, record.soundNumber, record.soundOption) {}

bool PlaySoundStep::Start(FieldActor* actor) {
    // Checked before the sound manager, so an inactive actor raises the error even when there is
    // no sound to play.
    if (!Require(actor).isActiveAndEnabled())
        throw ActorRoutineException(
            "an actor routine step cannot play its sound on an actor that is not active and enabled: kind " +
            std::to_string(kind));
    // Without a sound manager the step still ends normally, only silently, and the routine goes
    // on.
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(soundId, duration, soundNumber, static_cast<float>(soundOption));
    return true;
}

ActorRoutineStepRecord PlaySoundStep::ToRecord() const {
    ActorRoutineStepRecord record = ActorRoutineStep::ToRecord();
    record.soundId = soundId;
    record.duration = duration;
    record.soundNumber = soundNumber;
    record.soundOption = soundOption;
    return record;
}

}  // namespace game
