#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"

namespace game {

// Darkens two graphics of a field button while it is pressed or cannot be used: white when usable and not
// pressed, grey (0.5) otherwise. `selectable`'s enabled state is whether the button can be used.
class PressTint : public eng::MonoBehaviour {
public:
    // Pointer down runs `onDown`, pointer up `onUp` (entries added to the trigger).
    void AddPressHandlers(std::function<void()> onDown, std::function<void()> onUp);
    void SetUsable(bool on);
    void ShowPressed(bool pressed);

    std::string TypeName() const override { return "PressTint"; }

    eng::Ref<eng::EventTrigger> trigger;
    eng::Ref<eng::Graphic> tintA;
    eng::Ref<eng::Graphic> tintB;
    eng::Ref<eng::Behaviour> selectable;

private:
    void Tint(bool white);
};

}  // namespace game
