#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/ui/widgets/LabeledButton.h"

namespace eng {
class GameObject;
}

namespace game {

class SaveSlotRow;
class UserDataManager;

// The modal box of the pointer-driven save page and save dialog: one save slot row showing the slot
// concerned, a caption, a question, a message, a second message and two buttons, each with its own action.
// The owner shows it under the prefab factory's panel layer and rewires both buttons for every use. Every
// part is optional. Main thread only.
class SaveSlotDialog : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<SaveSlotRow> row;
    eng::Ref<eng::Text> message;
    eng::Ref<eng::Text> secondMessage;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Text> question;
    eng::Ref<LabeledButton> firstButton;
    eng::Ref<LabeledButton> secondButton;
    // Spread over the whole screen by SetupRow.
    eng::Ref<eng::GameObject> background;
    // The hook the popup holds for the screens that use it: one operation of two values answering a value.
    std::function<std::int32_t(std::int32_t, std::int32_t)> hook;

    void SetMessage(const std::string& text);
    void SetSecondMessage(const std::string& text);
    void SetCaption(const std::string& text);
    void SetQuestion(const std::string& text);
    void SetRowVisible(bool visible);
    void SetSecondMessageVisible(bool visible);
    void SetCaptionVisible(bool visible);
    void SetQuestionVisible(bool visible);
    void SetFirstButtonVisible(bool visible);
    void SetSecondButtonVisible(bool visible);
    // The label, and the button's run-time click listeners replaced by one that runs the action (none: a
    // click does nothing).
    void SetFirstButton(const std::string& label, Action action);
    void SetSecondButton(const std::string& label, Action action);
    void ClearActions();
    // The question in colour 2 when set, else 0.
    void SetMessageHighlight(bool on);
    // The row's caption: slots 21 and 22 their own captions in colour 3 without a number; any other slot the
    // slot caption in colour 0 with the slot's number.
    void SetSlotCaption(std::int32_t slot);
    void ShowRecord(const SaveSlotRecord& record);
    void ShowCurrentState(const UserDataManager& userData);
    // The row set up without a click action; the background over the whole screen.
    void SetupRow();
    // The row's default look: no-data flag clear, message panel hidden, dates and portrait frames shown.
    void ResetRow();
    // Empties the texts and forgets the actions.
    void Reset();
    // The held hook's answer for the two values; 0 without a hook.
    std::int32_t ForwardHook(std::int32_t first, std::int32_t second) const {
        return hook ? hook(first, second) : 0;
    }

    std::string TypeName() const override { return "SaveSlotDialog"; }

private:
    Action firstAction_;
    Action secondAction_;
};

}  // namespace game
