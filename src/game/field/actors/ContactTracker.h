#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/field/actors/FieldActor.h"

namespace game {

// Put beside a map object whose event starts when the player stands still on its tile or next to it: the
// field's contact checker watches it. It fires once and is then disarmed; it is armed again when the player
// or the object moves.
class ContactTracker : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "ContactTracker"; }
    // Armed only while its actor is active and enabled, so an inactive or disabled object never is.
    void SetArmed(bool value) { armed_ = value && actor && actor->isActiveAndEnabled(); }
    bool IsArmed() const { return armed_; }

    eng::Ref<FieldActor> actor;

private:
    bool armed_ = false;
};

}  // namespace game
