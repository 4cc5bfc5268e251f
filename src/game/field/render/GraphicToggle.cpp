/*
 * Reduces the behaviour's state and the caller's wish to one dimmed flag, from which both graphics
 * are repainted after every change.
 */
#include "game/field/render/GraphicToggle.h"

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace game {

void GraphicToggle::SetEnabled(bool enabled) {
    if (eng::Behaviour* target = behaviour.get())
        target->set_enabled(enabled);
    dimmed_ = !enabled;
    ApplyColors();
}

void GraphicToggle::SetDimmed(bool dim) {
    // A missing behaviour counts as disabled, so SetDimmed(false) then still leaves the graphics
    // grey.
    dimmed_ = BehaviourEnabled() ? dim : true;
    ApplyColors();
}

bool GraphicToggle::BehaviourEnabled() const {
    const eng::Behaviour* target = behaviour.get();
    return target != nullptr && target->enabled();
}

void GraphicToggle::ApplyColors() {
    const eng::Color color = dimmed_ ? DimmedColor() : EnabledColor();
    for (eng::Graphic* graphic : {firstGraphic.get(), secondGraphic.get()})
        if (graphic != nullptr)
            graphic->set_color(color);
}

}  // namespace game
