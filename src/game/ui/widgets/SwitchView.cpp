/*
 * Shows a switch's state through two objects and a knob, skipping whichever of these is missing.
 */
#include "game/ui/widgets/SwitchView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void SwitchView::SetOn(bool on) {
    if (onObject)
        onObject->SetActive(on);
    if (offObject)
        offObject->SetActive(!on);
    if (knob) {
        const eng::Vector3 position = knob->localPosition();
        // Only y carries over; z becomes 0 whatever it was.
        knob->set_localPosition(eng::Vector3{on ? onKnobX : offKnobX, position.y, 0.0f});
    }
}

}  // namespace game
