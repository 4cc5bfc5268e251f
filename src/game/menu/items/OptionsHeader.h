#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class LabeledButton;
}

namespace game::items {

// The options screen's header: the current tab's title, the mark of tab mode or page mode, and one button
// whose click runs the screen's action. Main thread only.
class OptionsHeader : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kButtonPlace = 215;

    // Prefab settings.
    eng::Ref<eng::GameObject> tabModeMark;
    eng::Ref<eng::GameObject> pageModeMark;
    eng::Ref<LabeledButton> button;
    eng::Ref<eng::Text> title;

    std::function<void()> clickAction;

    // The action kept, the marks hidden, the button's caption set and shown, its click bound to the action
    // (replacing the one bound before).
    void Setup(std::function<void()> action);
    // The marks hidden, the button emptied and hidden.
    void Clear();
    void ShowButton();
    // Tab mode (true) or page mode (false).
    void SetMode(bool tabMode);
    void SetTitle(const std::string& text);

    std::string TypeName() const override { return "OptionsHeader"; }
};

}  // namespace game::items
