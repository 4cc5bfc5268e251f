#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class LabeledButton;

// A message line with two labelled buttons whose click actions the owning screen replaces at run time.
// Holds nothing but its parts. Main thread only.
class MessageButtonBar : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> messageLabel;
    eng::Ref<LabeledButton> firstButton;
    eng::Ref<LabeledButton> secondButton;

    // The message label's text; none without the label.
    std::optional<std::string> GetMessage() const;
    void SetMessage(const std::string& text);
    // The button's caption, and its run-time click listeners replaced by one running the action (a second
    // call keeps only the second action). A missing button widget is a null-reference error.
    void SetFirstButton(const std::string& caption, std::function<void()> action);
    void SetSecondButton(const std::string& caption, std::function<void()> action);
    void SetFirstButtonVisible(bool visible);

    std::string TypeName() const override { return "MessageButtonBar"; }
};

}  // namespace game
