#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace eng {
class Button;
class Component;
class InputField;
class Text;
}  // namespace eng

namespace game {

class ConditionDisplay;
class LabeledButton;
class OwnedCharacter;

// The popup in which the player types a name into an input field and confirms it. Forbidden sequences are
// removed while the player types and once more on confirmation; a removal is repeated until nothing more
// is removed, so pieces left around a removed sequence can never join into one that is kept. An indicator
// shows while the field is empty. It decides nothing about the name: the cleaned text, empty or not, goes
// to the owner's callback, and the owner closes the popup. Made by the prefab factory. Main thread only.
class NameEntryPopup : public OverlayPanel {
public:
    using Decided = std::function<void(const std::string&)>;

    // The input field's character limit in the popup's prefab: the menus' text entry length.
    static constexpr std::int32_t kCharacterLimit = 12;

    Decided decided;
    // Prefab settings.
    eng::Ref<eng::Text> title;
    eng::Ref<eng::InputField> input;
    eng::Ref<ConditionDisplay> characterDisplay;
    eng::Ref<LabeledButton> confirmButton;
    eng::Ref<eng::Component> emptyIndicator;
    // The rename screen's panel parts (optional): a message line, a caption, the suggestion and text-input
    // buttons and a cancel button.
    eng::Ref<eng::Text> message;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Button> suggestButton;
    eng::Ref<eng::Button> textInputButton;
    eng::Ref<LabeledButton> cancelButton;

    // Shown and open; the field's and the button's handlers bound (one each, however often it opens); the
    // confirm caption written. The input field is required.
    void Open();
    // The panel's own parts back to their start: message and caption emptied, the decide label and callback
    // and the three buttons' actions dropped.
    void SetUp();
    void SetMessage(const std::string& text);
    void SetCaption(const std::string& text);
    // The suggestion (text-input) button's run-time click listeners replaced by the action.
    void SetSuggestAction(std::function<void()> action);
    void SetTextInputAction(std::function<void()> action);
    // The confirm button's label (kept over the confirm caption when the popup opens) and the decided
    // callback.
    void SetDecideButton(const std::string& label, Decided callback);
    // The cancel button's label and click.
    void SetCancelButton(const std::string& label, std::function<void()> action);
    // The empty-text hint shown or hidden.
    void SetPlaceholderVisible(bool shown) { SetIndicator(shown); }
    bool IsOpen() const { return shown(); }
    // Hidden and destroyed (the owner lets go of it).
    void Close() { HideAndDestroy(); }
    // Empty without the label.
    std::string GetTitle() const;
    void SetTitle(const std::string& text);
    // Empty without the field.
    std::string GetInputText() const;
    // Once the popup is open the live filter cleans it.
    void SetInputText(const std::string& text);
    void ShowCharacter(const OwnedCharacter& character);
    void OnEndEdit(const std::string& text);
    void OnValueChanged(const std::string& text);
    void OnConfirm();

    // What typing leaves of a text: the soft hyphen in both its forms removed until none is left.
    static std::string FilterTyped(const std::string& text);
    // What confirming leaves of a text: the marks and every fixed text removed until none is left.
    static std::string CleanConfirmed(const std::string& text);

    std::string TypeName() const override { return "NameEntryPopup"; }

private:
    void SetIndicator(bool shown);

    std::string decideLabel_;
};

}  // namespace game
