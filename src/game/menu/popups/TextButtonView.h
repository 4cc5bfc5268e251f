#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class AnimatedButton;

// The look of a menu button: its label, its animated button with two animator flags, and the one action a
// click runs. The view binds its own click handler at most once: binding again (a second Setup) replaces the
// handler instead of stacking a second one, so one click always runs the action once. Main thread only.
class TextButtonView : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // The animator's two bool parameters.
    static constexpr const char* kFlagAParameter = "Selected";
    static constexpr const char* kFlagBParameter = "Marked";

    // Prefab settings.
    eng::Ref<eng::Object> extra;
    eng::Ref<eng::Text> label;
    eng::Ref<AnimatedButton> button;

    // Stores the action, binds the click handler, then clears the label and shows it again.
    void Setup(Action action);
    // Binds the click handler to the button; a handler bound before is dropped first.
    void AddClickHandler();
    // The normal text colour, the empty text, hidden.
    void ClearLabel();
    void ShowLabel();
    void SetText(const std::string& text);
    void SetLabelColor(const eng::Color& colour);
    void SetFlagA(bool on);
    void SetFlagB(bool on);
    // Runs the stored action; nothing without one.
    void OnClick();

    eng::Object* GetExtra() const { return extra.get(); }
    AnimatedButton* GetButton() const { return button.get(); }
    bool flagA() const { return flagA_; }
    bool flagB() const { return flagB_; }

    std::string TypeName() const override { return "TextButtonView"; }

private:
    Action clickAction_;
    bool flagA_ = false;
    bool flagB_ = false;
    // The live handler's token: a handler whose token has been replaced does nothing, which is how an
    // earlier binding is removed from an event that can only drop all of its run-time listeners at once.
    std::shared_ptr<std::int32_t> handlerToken_;
};

}  // namespace game
