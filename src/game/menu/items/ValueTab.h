#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Graphic;
class Text;
}  // namespace eng

namespace game {

// A tab placed once per value of an enumeration: its caption, an inactive look (overlay, grey colour, button
// on) for the tabs not chosen, and a click that reports the tab's value. Every part is optional. Main thread
// only.
class ValueTab : public eng::MonoBehaviour {
public:
    using ClickAction = std::function<void(std::int32_t)>;

    // Prefab settings.
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Graphic> colourGraphic;
    eng::Ref<eng::GameObject> inactiveOverlay;

    // The caption reset in the normal colour and shown, the click handler bound.
    void Setup();
    // The button's run-time click listeners replaced by the tab's one handler.
    void BindClick();
    void SetValue(std::int32_t value, ClickAction action);
    // The key's text, set only while the message table exists.
    void SetCaptionKey(const std::string& messageKey);
    void SetOverlayVisible(bool visible);
    void SetGrey(bool grey);
    void SetButtonEnabled(bool enabled);
    // A tab not chosen (true): overlay, grey, button on. The chosen tab (false): no overlay, the normal
    // colour, its button off so that it cannot be chosen again.
    void SetInactive(bool inactive);
    // Reports the value to the click action, when there is one.
    void OnClick();

    std::int32_t value() const { return value_; }

    std::string TypeName() const override { return "ValueTab"; }

private:
    ClickAction clickAction_;
    std::int32_t value_ = 0;
};

}  // namespace game
