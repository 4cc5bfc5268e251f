#pragma once

#include "game/field/actors/FieldActor.h"

namespace game {

// A field actor that leans with a flight: it holds the turn and climb directions (-1, 0 or 1) it is given.
// A flight whose mount is one gives them to it and to the map view every frame.
class TiltActor : public FieldActor {
public:
    void SetTiltDirections(float turn, float climb) {
        turnDirection_ = turn;
        climbDirection_ = climb;
    }
    float TurnDirection() const { return turnDirection_; }
    float ClimbDirection() const { return climbDirection_; }

private:
    float turnDirection_ = 0.0f;
    float climbDirection_ = 0.0f;
};

}  // namespace game
