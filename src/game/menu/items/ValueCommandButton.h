#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class Text;
}  // namespace eng

namespace game {

// A command button placed once per value of an enumeration: it shows its caption, its enabled and marked
// looks, and reports its value when clicked. The button stays clickable when shown disabled; the screen
// decides what a disabled value's click does. Every part is optional. Main thread only.
class ValueCommandButton : public eng::MonoBehaviour {
public:
    using ClickAction = std::function<void(std::int32_t)>;

    static constexpr const char* kMarkedParameter = "marked";

    // Prefab settings.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Animator> animator;
    ClickAction clickAction;

    // Value 0, text empty, the caption reset in the normal colour and shown, the click handler bound.
    void Setup();
    // Binds the click handler to the button once: a later call (a reset, or a new set-up) keeps that one
    // handler, so a click reports the value once; the button's other listeners stay.
    void BindClick();
    void SetValue(std::int32_t value) { value_ = value; }
    // The key's text, set only while the message table exists.
    void SetCaptionKey(const std::string& messageKey);
    // Stores the flag; with a button the caption is in the normal colour when enabled, grey otherwise.
    void SetEnabled(bool enabled);
    void SetMarked(bool marked);
    // Reports the value to the click action, when there is one.
    void OnClick();

    bool enabled() const { return enabled_; }
    std::int32_t value() const { return value_; }
    const std::string& text() const { return text_; }

    std::string TypeName() const override { return "ValueCommandButton"; }

private:
    bool enabled_ = false;
    std::int32_t value_ = 0;
    std::string text_;
    // The button the handler was bound to (none yet).
    eng::Ref<eng::Button> boundTo_;
};

}  // namespace game
