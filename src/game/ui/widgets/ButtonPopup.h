#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace eng {
class Component;
}

namespace game {

class IconLabelView;

// The general question box of the menus: a caption, an optional sub-caption, a message line that may carry an
// inline icon, two labelled answer buttons bound to the owner's actions and an extra element the owner may
// show. It decides nothing: the owner creates it through the prefab factory, fills it, opens it
// (ShowAndLock) and closes it from its answer actions (HideAndDestroy). A missing part is skipped by every
// setter. Binding a button removes only the listeners added at run time (those set in the prefab stay) and
// adds one that runs the action, so binding twice leaves the second action alone. Main thread only.
class ButtonPopup : public OverlayPanel {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<IconLabelView> message;
    eng::Ref<eng::Text> caption;
    eng::Ref<LabeledButton> firstButton;
    eng::Ref<LabeledButton> secondButton;
    eng::Ref<eng::Component> extra;
    eng::Ref<eng::Text> subCaption;

    // Sets the caption; then hides the sub-caption when its text is empty (it never shows it).
    void SetCaption(const std::string& text);
    // The caption's text; none without the label.
    const std::string* GetCaption() const;
    // Sets the sub-caption and shows it.
    void SetSubCaption(const std::string& text);
    const std::string* GetSubCaption() const;
    // The empty text hides the message view; the text is set in every case (never shows the view).
    void SetMessage(const std::string& text);
    // Shows the message view, then sets the text as SetMessage does.
    void ShowMessage(const std::string& text);
    void SetMessageColor(std::uint32_t packedColour);
    void SetMessageActive(bool active);
    void SetFirstButton(const std::string& label, Action action);
    void SetSecondButton(const std::string& label, Action action);
    void SetFirstButtonActive(bool active);
    void SetSecondButtonActive(bool active);
    LabeledButton* GetFirstButton() const { return firstButton.get(); }
    LabeledButton* GetSecondButton() const { return secondButton.get(); }
    // Shows or hides the extra element (other screens' ChildToggle::SetVisible).
    void SetExtraActive(bool active);
    // Removes the run-time listeners of the second button, then of the first.
    void ClearListeners();

    std::string TypeName() const override { return "ButtonPopup"; }
};

}  // namespace game
