#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace eng {
class GameObject;
class InputField;
class Text;
}  // namespace eng

namespace game {

class ConditionDisplay;
class OwnedCharacter;

// The game's own keyboard popup for one line of text (a name): a title, the caller's caption, the character,
// the input field and the guide labels, which follow whether there is text. While the player types, the two
// fixed strings are taken out of the text; when the edit ends, the entered callback gets the text with the
// marks and the fixed texts of the message tables taken out as well, never longer than the length limit.
// Main thread only.
class TextEntryPopup : public OverlayPanel {
public:
    // The two strings a typed text never keeps: the first is also what joins the caption's two parts, the
    // second is a line break (the text is one line).
    static constexpr const char* kFirstRemoved = " / ";
    static constexpr const char* kSecondRemoved = "\n";
    // The guide keys: on an empty field, and with text.
    static constexpr std::int32_t kEmptyGuideKey = 226;
    static constexpr std::int32_t kFirstGuideKey = 215;
    static constexpr std::int32_t kSecondGuideKey = 225;

    // The caller's callback for the finished text.
    std::function<void(const std::string& text)> entered;

    // Prefab settings; each may be missing.
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::InputField> inputField;
    eng::Ref<eng::Text> guideLabelA;
    eng::Ref<eng::Text> guideLabelB;
    eng::Ref<eng::Text> titleLabel;
    // Shown exactly while there is text.
    eng::Ref<eng::GameObject> textPart;
    eng::Ref<ConditionDisplay> conditionDisplay;

    void SetCaption(const std::string& text);
    // The empty text without a caption label.
    std::string GetCaption() const;
    // The field's text; the empty text without a field.
    std::string GetInputText() const;
    // Nothing without a field; the field cuts the text to the length limit.
    void SetInputText(const std::string& text);
    // The most characters the text holds (UTF-16 units); 0: no limit.
    void SetMaxLength(std::int32_t maxLength);
    std::int32_t maxLength() const { return maxLength_; }
    void ShowCharacter(const OwnedCharacter& character);

    // The title, the guide for the current text, the popup shown, the field's listeners hooked once however
    // often it opens, and the field activated for typing.
    virtual void Open();
    // The field's value-changed listener: the guide follows the text, and a text holding a fixed string
    // is set again without it.
    void OnTextChanged(const std::string& text);
    // The field's end-of-edit listener: the cleaned text to the entered callback.
    void OnEditEnded(const std::string& text);

    // The text without either fixed string, taken out until none is left (a removal can join the pieces of
    // another one).
    static std::string RemoveTypedStrings(std::string text);
    // The finished text: the typed strings, the marks and the messages' fixed texts taken out until nothing
    // changes, then cut to the limit (0: none).
    static std::string CleanEntered(std::string text, std::int32_t maxLength);

    std::string TypeName() const override { return "TextEntryPopup"; }

private:
    void UpdateGuide(const std::string& text);

    std::int32_t maxLength_ = 0;
};

}  // namespace game
