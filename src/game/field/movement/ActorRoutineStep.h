#pragma once

#include <cstdint>
#include <string>

#include "game/field/movement/ActorRoutineStepRecord.h"

namespace game {

class FieldActor;
class FieldMapServices;

// One step of an actor routine. After Reset, Start is called once per frame until it answers true (a step
// may spend its waiting time there), then Update once per frame until it answers true; then the step is
// finished. A missing actor is a NullReferenceException.
class ActorRoutineStep {
public:
    virtual ~ActorRoutineStep() = default;

    virtual void Reset() { elapsed = 0.0f; }
    virtual bool Start(FieldActor* actor) = 0;
    virtual bool Update(FieldActor* actor) = 0;
    // A new record (so layer 2 and speed 1.0 stand where the step writes nothing) with the kind and the
    // step's own fields.
    virtual ActorRoutineStepRecord ToRecord() const;
    // Gives the step the map services it works out world positions with; only moving steps use them.
    virtual void Prepare(const FieldMapServices& /*map*/) {}

    std::int32_t kind = 0;
    std::int32_t moveOption = 0;
    std::string name;
    float delay = 0.0f;
    float duration = 0.0f;
    // The time already waited.
    float elapsed = 0.0f;

protected:
    explicit ActorRoutineStep(std::int32_t stepKind) : kind(stepKind) {}
    // The delay gate of the fading and motion steps: while the delay is above 0 and not yet reached, adds
    // the frame time and answers false.
    bool PassDelay();
    FieldActor& Require(FieldActor* actor) const;
};

}  // namespace game
