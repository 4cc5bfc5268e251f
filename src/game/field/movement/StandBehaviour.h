#pragma once

#include "game/field/movement/FieldMoveBehaviour.h"

namespace game {

// Movement kind 0: the actor stands on its tile, turns to its initial facing once and never gives way; the
// base walks it back when it was pushed off its tile.
class StandBehaviour : public FieldMoveBehaviour {
public:
    void Init(FieldActor* actor, FieldMapServices* mapServices, FieldObjectServices* objectServices) {
        FieldMoveBehaviour::Init(actor, mapServices, objectServices);
        steppingFlag = false;
    }
    // Nothing happens late in the frame for a standing actor.
    void LateUpdate(FieldActor* /*player*/) override {}
};

// Movement kind 1: as kind 0, and the actor marks time (its walking motion plays in place) once its initial
// facing has been applied.
class StepInPlaceBehaviour : public FieldMoveBehaviour {
public:
    void Init(FieldActor* actor, FieldMapServices* mapServices, FieldObjectServices* objectServices) {
        FieldMoveBehaviour::Init(actor, mapServices, objectServices);
        steppingFlag = true;
    }
    void LateUpdate(FieldActor* /*player*/) override {}
};

}  // namespace game
