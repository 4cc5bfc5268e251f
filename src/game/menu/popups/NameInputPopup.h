#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace eng {
class Button;
class Component;
class Text;
}  // namespace eng

namespace game {

class LabeledButton;

// The popup of a text prompt: a note, a caption, the text being edited and three labelled buttons, a plain
// button and an extra element. Its first answer is refused while the text entry service still waits for the
// player, so a second request cannot start over the first. Made by the prefab factory; closing destroys it.
// Main thread only.
class NameInputPopup : public OverlayPanel {
public:
    using Action = std::function<void()>;

    // The third button's label.
    static constexpr std::int32_t kThirdButtonKey = 226;

    // Prefab settings.
    eng::Ref<eng::Text> note;
    eng::Ref<eng::Text> caption;
    eng::Ref<LabeledButton> firstButton;
    eng::Ref<LabeledButton> secondButton;
    eng::Ref<LabeledButton> thirdButton;
    eng::Ref<eng::Text> value;
    eng::Ref<eng::Button> plainButton;
    eng::Ref<eng::Component> extra;
    // Whether the build shows the third button; the opener sets it from its rule. None hides the button.
    std::function<bool()> thirdButtonRule;

    // The label's text; null without the label.
    const std::string* GetNote() const;
    const std::string* GetCaption() const;
    const std::string* GetValue() const;
    void SetNote(const std::string& text);
    void SetCaption(const std::string& text);
    void SetValue(const std::string& text);
    eng::Component* GetExtra() const { return extra.get(); }

    // The third button reset and shown only under its rule, the first two buttons bound to their handlers,
    // the extra element shown.
    void Setup();
    // The label and the stored action; the button's handler (bound by Setup) runs whichever action is
    // stored when it is clicked.
    void SetFirstButton(const std::string& label, Action action);
    void SetSecondButton(const std::string& label, Action action);
    void SetThirdButtonAction(Action action);
    void SetPlainButtonAction(Action action);
    // Nothing while the text entry service is busy; otherwise the first action, when set.
    void OnFirstButton();
    void OnSecondButton();

    std::string TypeName() const override { return "NameInputPopup"; }

private:
    Action firstAction_;
    Action secondAction_;
};

}  // namespace game
