#pragma once

#include <string>

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A text input field: its text, its character limit, whether it is being edited, and its two events (nothing
// is drawn). A change
// of the text raises onValueChanged with the new text; ending the edit raises onEndEdit with the text. A
// left click starts an edit of a field that takes input; while it runs, each frame's typed characters
// (Input::inputString) go to the end of the text, Backspace takes the last one off, and Return, or a press
// of the left mouse button over anything but the field, ends it. Main thread only.
class InputField final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Takes the text cut to the character limit; a real change raises onValueChanged.
    void set_text(const std::string& text);
    // The most characters the text holds (UTF-16 units, as the text components count); 0: no limit. A
    // shorter limit cuts the text held now.
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int limit);
    bool isFocused() const { return focused_; }
    void ActivateInputField() { focused_ = true; }
    // Ends an edit that is running (nothing otherwise) and reports its text.
    void DeactivateInputField() {
        if (!focused_)
            return;
        focused_ = false;
        onEndEdit.Invoke(text_);
    }

    void OnPointerClick(const PointerEventData& event) override;
    // The running edit's typing.
    void Update() override;

    std::string TypeName() const override { return "InputField"; }

private:
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace eng
