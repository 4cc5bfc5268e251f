#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// A map object of kind 4 that calls back when it is set off: the field map controller's wiring gives it
// its trigger callback (which starts the object's script event through the field event host).
class FieldCallbackObject : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "FieldCallbackObject"; }
    // Calls the trigger callback; false without one.
    bool Fire() {
        if (!trigger)
            return false;
        trigger(*this);
        return true;
    }

    std::function<void(FieldCallbackObject&)> trigger;
    std::string scriptName;
};

}  // namespace game
