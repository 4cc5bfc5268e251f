#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace game {

// A UI manager that keeps one component shown or hidden by the UI's `shown` flag. So far only what the menu
// refresh calls.
class UiManagerD : public MonoSingleton<UiManagerD> {
public:
    // Shows or hides the component to match the flag, when its state differs; nothing without one.
    void SyncVisibility();

    eng::Ref<eng::Component> component;
    bool shown = true;

    std::string TypeName() const override { return "UiManagerD"; }
};

}  // namespace game
