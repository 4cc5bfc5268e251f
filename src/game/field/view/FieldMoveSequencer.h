#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "game/system/tasks/ITask.h"

namespace game {

class AltitudeSequence;
class FieldActor;
class MoveRecordData;

// What the field event host asks of the sequencer that builds the player's scripted moves (walks to a
// point, moves by a map object's move record, steps, moves with an object, named move sequences). The
// host owns the one it creates and forwards its move requests to it; while no sequencer exists the
// requests are dropped and the host is never move-busy.
class FieldMoveSequencer {
public:
    virtual ~FieldMoveSequencer() = default;

    virtual void StartMove(std::int32_t mode) = 0;
    // The two variants of a walk to a point (the first and the second kind of area stop), with the field's
    // altitude driver; the callback leads back into the host.
    virtual void MoveToPoint(bool secondVariant, std::int32_t value, const eng::Vector3& position,
                             std::int32_t secondValue, FieldActor* actor, AltitudeSequence* data,
                             std::function<void()> callback) = 0;
    virtual void MoveActor(std::int32_t number, FieldActor* actor, const eng::Vector3& position) = 0;
    virtual void SetEntry(std::int32_t key, std::int32_t value) = 0;
    virtual void MoveByObject(const MoveRecordData& record, FieldActor* actor) = 0;
    virtual void MoveStep(std::int32_t number, std::int32_t value, const eng::Vector3& position) = 0;
    virtual void MoveWithObject(FieldActor* object, std::int32_t value) = 0;
    virtual bool IsBusy() const = 0;
    // The value the field map controller stores into the sequencer: a callback into the controller.
    virtual void SetValue(std::function<void()> value) = 0;
    // The task of a named move sequence; null when the sequencer has none of that name.
    virtual TaskPtr CreateSequenceTask(const std::string& name, std::int32_t value,
                                       const eng::Vector3& position) = 0;
    virtual void Dispose() = 0;
};

}  // namespace game
