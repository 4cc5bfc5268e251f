#pragma once

#include "engine/core/MonoBehaviour.h"

namespace game {

// The field's input gate: the field scene switches it on while the player may walk and off otherwise. Its
// input polling comes with the walking driver.
class FieldInputRelay : public eng::MonoBehaviour {
public:
    // Disabling also forgets the held record of action 2.
    void SetEnabled(bool value) {
        inputEnabled_ = value;
        if (!value)
            heldAction2_ = false;
    }
    bool IsInputEnabled() const { return inputEnabled_; }

private:
    bool inputEnabled_ = false;
    bool heldAction2_ = false;
};

}  // namespace game
