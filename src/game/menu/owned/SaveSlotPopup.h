#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuCursor;
class UserDataManager;

namespace owned {
class SaveSlotRow;
}

// The key-driven confirmation and result popup of the save and load screens: a slot row for the slot in
// question, a message line, a question line, a note line and two options side by side under a menu cursor.
// Used as a yes/no question about a slot and, with option 0 and the row hidden, as a one-button message.
// Left and Right move the cursor (wrapping, at once on a press and every 0.23 s while held), Decide runs
// the option under it and Cancel always means option 1; a click selects an option, a second click on it
// decides. It does not show or hide itself: the owner does. Main thread only.
class SaveSlotPopup : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<owned::SaveSlotRow> row;
    eng::Ref<eng::Text> messageLabel;
    eng::Ref<eng::Text> questionLabel;
    eng::Ref<eng::Text> noteLabel;
    // At least two: option 0 and option 1, each with its label, cursor anchor and click target.
    std::vector<eng::Ref<ChoiceOption>> options;
    // The object holding the row, shown and hidden with it, and a short slot caption ("A", "B" or the
    // number) for popups whose prefab shows the slot without a full row.
    eng::Ref<eng::GameObject> slotView;
    eng::Ref<eng::Text> slotCaption;

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kCancelSound = 902;

    // The selected option (0 or 1): the cursor's index, kept here as well for a prefab whose options have no
    // cursor anchor.
    std::int32_t CursorIndex() const;
    MenuCursor* cursorMark() const { return cursor_.get(); }

    // Creates the cursor (its first look) under option 1's cursor anchor; no cursor when that option has no
    // anchor. InvalidOperationException with fewer than two options.
    void CacheSecondOptionWidget();
    // Binds the option clicks, then clears the row: no record, not the empty-slot text, its data shown.
    void Reset();
    // The row's caption, number and selected colours for a slot number (the special slots have their own
    // captions and no number).
    void SetSlotKind(std::int32_t slot);
    // The row shows the record.
    void SetRecord(const SaveSlotRecord& record);
    // The row shows the running game as a slot; nothing without a row.
    void SetCurrentGame(const UserDataManager& userData);
    void SetFirstOption(const std::string& label, Action action);
    void SetSecondOption(const std::string& label, Action action);
    void SetFirstOptionVisible(bool visible);
    void SetSecondOptionVisible(bool visible);
    // Option 1 selected, the cursor in its normal look, on that option.
    void SelectSecond();
    // The cursor follows the selected option's anchor and goes under it, keeping its place.
    void MoveCursor();
    // The owner's per-frame call while the popup is its current state; nothing while hidden.
    void Refresh();
    // Every option in the normal colour, the selected one highlighted (a disabled one is dimmed).
    void UpdateOptionColors();
    // Gives every option with a click target its click handler, replacing an earlier one.
    void BindOptionClicks();
    // A click on an option: on the selected one it decides, on another it selects it; both sound.
    void OnOptionClicked(std::int32_t option);
    void SetMessageText(const std::string& text);
    void SetQuestionText(const std::string& text);
    void SetNoteText(const std::string& text);
    void SetRowVisible(bool visible);
    void SetQuestionVisible(bool visible);
    void SetNoteVisible(bool visible);
    // The button guide of owners that show the popup's keys: Left and Right, Decide, Cancel.
    static std::vector<MessageRequest> BuildKeyGuide();

    std::string TypeName() const override { return "SaveSlotPopup"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void HandleInput();
    void StepCursor();
    void SetIndex(std::int32_t index);
    void RunOption(std::int32_t index) const;
    ChoiceOption* OptionAt(std::int32_t index) const;

    Action firstAction_;
    Action secondAction_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeatTimer_;
    std::int32_t index_ = 0;
};

}  // namespace game
