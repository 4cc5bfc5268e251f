#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class ConditionDisplay;
class LabeledButton;
class OwnedCharacter;

// A question about one character: its name, its condition markers, a message line and two answers bound to
// the owner's actions. It decides nothing itself. Made by the prefab factory; closing destroys it. A
// missing part is skipped. Main thread only.
class CharacterConfirmPopup : public OverlayPanel {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<eng::Text> name;
    eng::Ref<ConditionDisplay> characterDisplay;
    eng::Ref<eng::Text> message;
    eng::Ref<LabeledButton> firstButton;
    eng::Ref<LabeledButton> secondButton;

    // The name's text; empty without the label.
    std::string GetName() const;
    void SetName(const std::string& text);
    // The message's text; null without the label.
    const std::string* GetMessage() const;
    void SetMessage(const std::string& text);
    // The character's row of condition markers.
    void ShowCharacter(const OwnedCharacter& character);
    void SetFirstButton(const std::string& label, Action action);
    void SetSecondButton(const std::string& label, Action action);
    void SetFirstButtonActive(bool active);
    void SetSecondButtonActive(bool active);

    std::string TypeName() const override { return "CharacterConfirmPopup"; }
};

}  // namespace game
