#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace eng {
class Text;
}

namespace game {

class ConditionDisplay;
class OwnedCharacter;

namespace owned {

// The party screens' question about one character: a message, a caption, the character's conditions and two
// options side by side. It moves and runs its options as the choice popup does, but its keys play no sound
// (its owner plays what the answer means); a click plays the cursor sound, then runs the option under the
// cursor or moves the cursor to the clicked one. Main thread only.
class TwoChoicePopup : public ChoicePopup {
public:
    // Prefab settings; each may be missing.
    eng::Ref<eng::Text> messageLabel;
    eng::Ref<game::ConditionDisplay> conditionDisplay;

    TwoChoicePopup();

    // The message label's text, plain; the empty text without a label.
    void SetMessage(const std::string& text);
    std::string GetMessage() const;
    std::string GetCaption() const;
    void SetMessageColor(std::uint32_t packedColour);
    void ShowCharacter(const OwnedCharacter& character);
    // The owner's per-frame call while the popup is open (not the engine's: a popup not yet opened takes no
    // keys).
    void Tick();

    std::string TypeName() const override { return "TwoChoicePopup"; }
};

}  // namespace owned
}  // namespace game
