#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/OptionKindTag.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game::items {

// The parts of one tab of the options screen: its caption, its button with the selected and marked looks,
// and the place the screen's cursor sits on. A click reports the tab's kind tag. Binding the button removes
// the listeners added before. Main thread only.
class OptionTabView : public eng::MonoBehaviour {
public:
    static constexpr const char* kSelected = "Selected";
    static constexpr const char* kMarked = "Marked";

    // Prefab settings.
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;

    std::function<void(OptionKindTag)> clickAction;
    OptionKindTag kindTag;

    // The action and tag kept, the button bound, the caption emptied in the normal colour and shown.
    void Setup(OptionKindTag tag, std::function<void(OptionKindTag)> action);
    void SetCaption(const std::string& text);
    void ShowCaption();
    // Emptied in the normal colour and hidden.
    void ClearCaption();
    void SetSelected(bool flag);
    void SetMarked(bool flag);
    void BindClick();
    void OnClick();

    bool selected() const { return selected_; }
    bool marked() const { return marked_; }

    std::string TypeName() const override { return "OptionTabView"; }

private:
    bool selected_ = false;
    bool marked_ = false;
};

}  // namespace game::items
