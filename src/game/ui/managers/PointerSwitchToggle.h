#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/ui/managers/SwitchToggle.h"
#include "game/ui/managers/TouchPointer.h"

namespace game {

// The switch that shows or hides the touch pointer: on hides it at once, off opens it; a toggle opens or
// closes it and always plays the toggle sound.
class PointerSwitchToggle : public SwitchToggle {
public:
    void Set(bool on) override;
    void Toggle(bool silent) override;

    std::string TypeName() const override { return "PointerSwitchToggle"; }

    eng::Ref<managers::TouchPointer> pointer;
};

}  // namespace game
