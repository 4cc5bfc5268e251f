#pragma once

namespace game {

// The render widget of the UI scene that FormationWidgetHost drives: its per-frame step. The widget itself
// (a render widget of the record detail panels) implements it when it is built.
class FormationWidget {
public:
    virtual ~FormationWidget() = default;
    virtual void Update() = 0;
};

}  // namespace game
