#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace game {

class LabeledButton;
class MenuCursor;

// The pointer menus' popup with two options side by side, each with its own look (normal or grey) and its
// own interactable switch. The two are independent: an option may look grey yet still take the click, and
// its owner then refuses it in its action. Opening shows the panel without the shared content object behind
// it. Made by the prefab factory; closing destroys it. Main thread only.
class TwoOptionPopup : public OverlayPanel {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<MenuCursor> cursor;
    eng::Ref<LabeledButton> firstOption;
    eng::Ref<LabeledButton> secondOption;

    // Shown and open, the content object hidden again.
    void Open();
    // The cursor on option 0 in its normal look.
    void ResetCursor();
    // The flag is stored before the option is bound.
    void SetFirstOption(const std::string& label, Action action, bool flag);
    void SetSecondOption(const std::string& label, Action action);
    // The option's label in the normal colour when enabled, grey when not.
    void SetFirstOptionLook(bool enabled);
    void SetSecondOptionLook(bool enabled);
    void SetFirstOptionInteractable(bool on);
    void SetSecondOptionInteractable(bool on);

    bool firstOptionFlag() const { return firstOptionFlag_; }

    std::string TypeName() const override { return "TwoOptionPopup"; }

private:
    bool firstOptionFlag_ = false;
};

}  // namespace game
