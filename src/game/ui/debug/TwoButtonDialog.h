#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// A developer question with two buttons: Show makes the shown object (the message and the two buttons under
// the dialog); each button runs its action when one was given and then closes the dialog. Main thread only.
class TwoButtonDialog : public eng::MonoBehaviour {
public:
    static constexpr const char* kFirstLabel = "OK";
    static constexpr const char* kSecondLabel = "Cancel";

    // Closes a shown question first. Either action may be empty.
    void Show(const std::string& message, std::function<void()> first, std::function<void()> second);
    // Ends the shown object, destroys it and forgets it; nothing while none is shown.
    void Close();
    bool IsShown() const { return static_cast<bool>(shown_); }

    // The shown object's parts; null while none is shown.
    eng::Button* firstButton() const { return firstButton_.get(); }
    eng::Button* secondButton() const { return secondButton_.get(); }
    eng::Text* message() const { return message_.get(); }

    std::string TypeName() const override { return "TwoButtonDialog"; }

private:
    eng::Ref<eng::GameObject> shown_;
    eng::Ref<eng::Button> firstButton_;
    eng::Ref<eng::Button> secondButton_;
    eng::Ref<eng::Text> message_;
};

}  // namespace game
