#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Behaviour;
class Graphic;
}  // namespace eng

namespace game {

// Switches a behaviour between its enabled and disabled look: its two graphics white while it is enabled
// and not dimmed, grey (0.5, 0.5, 0.5, 1) otherwise. A disabled behaviour always reads as dimmed. The field
// display's overlay buttons use it. Missing parts are skipped.
class GraphicToggle : public eng::MonoBehaviour {
public:
    static eng::Color EnabledColor() { return eng::Color::white(); }
    static eng::Color DimmedColor() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // Scene settings.
    eng::Ref<eng::Behaviour> behaviour;
    eng::Ref<eng::Graphic> firstGraphic;
    eng::Ref<eng::Graphic> secondGraphic;

    // The behaviour's enabled flag := enabled (when there is one); the graphics white when enabled, else
    // grey.
    void SetEnabled(bool enabled);
    // Dimmed := dim while the behaviour is enabled, else dimmed.
    void SetDimmed(bool dim);
    bool IsDimmed() const { return dimmed_; }

    std::string TypeName() const override { return "GraphicToggle"; }

private:
    bool BehaviourEnabled() const;
    void ApplyColors();

    bool dimmed_ = false;
};

}  // namespace game
