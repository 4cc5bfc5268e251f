#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {
class DpadGlyphView;
class InputAction;
}  // namespace game

namespace game::options {

class InputGlyphView;

// Shows an input action the way the player presses it: a caption and the glyph of the bound key (a key cap
// with the key's name over it) or pad button (the controller family's button, or the D-pad picture with the
// bound direction lit). One action, or two with the join mark between them. Main thread only.
class InputGlyphLabel : public eng::MonoBehaviour {
public:
    eng::Ref<InputGlyphView> view;
    eng::Ref<DpadGlyphView> directionGlyph;

    // Controller type 0 is the keyboard, 1 to 4 the pad families. Nothing happens before the message tables
    // exist; an empty action list is an error.
    void Show(std::int32_t captionPlace, int controllerType, bool noHighlight, bool mouse,
              const std::vector<const InputAction*>& actions);
    void Clear();
    void HideDirectionGlyph();
    const std::string& keyText() const { return keyText_; }

    std::string TypeName() const override { return "options::InputGlyphLabel"; }

private:
    std::string keyText_;
};

}  // namespace game::options
