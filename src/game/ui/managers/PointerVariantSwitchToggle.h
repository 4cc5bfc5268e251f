#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/managers/SwitchToggle.h"
#include "game/ui/managers/TouchPointer.h"

namespace game {

// The switch between the touch pointer's body variants (on: variant C, off: variant A) with two effect
// objects shown while it is off.
class PointerVariantSwitchToggle : public SwitchToggle {
public:
    void Setup(managers::TouchPointer* touchPointer, eng::GameObject* first, eng::GameObject* second);
    void Set(bool on) override;
    void Toggle(bool silent) override;

    std::string TypeName() const override { return "PointerVariantSwitchToggle"; }

    eng::Ref<managers::TouchPointer> pointer;
    eng::Ref<eng::GameObject> effectA;
    eng::Ref<eng::GameObject> effectB;

private:
    void ShowEffects(bool shown);
};

}  // namespace game
