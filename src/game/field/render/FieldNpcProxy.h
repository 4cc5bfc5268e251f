#pragma once

#include <string>

#include "game/field/render/FieldNpcActor.h"

namespace eng {
class Component;
}

namespace game {

// A map character that also counts a field object of another kind standing on exactly its position as
// sharing it (a map object whose actor stands there), and that can stop and face a target.
class FieldNpcProxy : public FieldNpcActor {
public:
    std::string TypeName() const override { return "FieldNpcProxy"; }
    // The map character's answer; when that is no, a field object (not a map character) whose actor stands on
    // exactly this world position shares it.
    bool SharesPosition(const eng::Component& other) const override;
    // Ends the path and the step, then faces the target's game object.
    void StopAndFace(const eng::Component& target);
};

}  // namespace game
