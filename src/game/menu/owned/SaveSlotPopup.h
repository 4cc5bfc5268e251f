#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
}

namespace game {

namespace owned {
class SaveSlotRow;
}

// The key-driven confirmation and result popup of the save and load screens: a slot row for the slot in
// question, a question line, a message line, a note line and two options side by side under a cursor. Used as
// a yes/no question about a slot and, with option 0 and the row hidden, as a one-button message. Left and
// Right move the cursor (wrapping, repeating every 0.23 s while held), Decide runs the option under it and
// Cancel always means option 1. It does not show or hide itself: the owner does. Main thread only.
class SaveSlotPopup : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<eng::GameObject> slotView;
    eng::Ref<eng::Text> slotCaption;
    eng::Ref<eng::Text> question;
    eng::Ref<eng::Text> message;
    eng::Ref<eng::Text> third;
    eng::Ref<eng::Text> option0;
    eng::Ref<eng::Text> option1;
    eng::Ref<owned::SaveSlotRow> row;

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kCancelSound = 902;

    const std::optional<SaveSlotRecord>& record() const { return record_; }
    std::int32_t cursor() const { return cursor_; }
    eng::Text* cachedSecondOption() const { return cachedSecond_.get(); }

    // Keeps option 1's widget for the cursor mark.
    void CacheSecondOptionWidget() { cachedSecond_ = option1; }
    // Forgets the record and the actions, the cursor on option 0.
    void Reset();
    void SelectFirst() { cursor_ = 0; }
    void SelectSecond() { cursor_ = 1; }
    void SetFirstOption(const std::string& label, Action action);
    void SetSecondOption(const std::string& label, Action action);
    void SetFirstOptionVisible(bool visible);
    void SetRecord(std::optional<SaveSlotRecord> record) { record_ = std::move(record); }
    // The slot view's caption: the two special slots have their own, the others their number; the row takes
    // the slot's caption and number and the selected colours.
    void SetSlotKind(std::int32_t slot);
    // The row shows the record.
    void ShowRecord(const SaveSlotRecord& record);
    void SetMessageText(const std::string& text);
    void SetQuestionText(const std::string& text);
    void SetNoteText(const std::string& text);
    void SetRowVisible(bool visible);
    void SetQuestionVisible(bool visible);
    void SetNoteVisible(bool visible);
    // A click on an option: the option under the cursor decides, another takes the cursor; both sound.
    void Click(std::int32_t option);
    // Runs the action of the option under the cursor (a hidden option 0 is never under it).
    void Decide();
    // The per-frame input (other screens' ScreenBase::Refresh): Left and Right (and Up and Down, which the
    // title's guide names) move the cursor, Decide runs the option under it, Cancel runs option 1. A hidden
    // option 0 keeps the cursor on option 1. Nothing while hidden.
    void Refresh();
    // The button guide of the title's load popup: the cursor keys and decide.
    static std::vector<MessageRequest> GuideRequests();
    // The button guide of the save screen's popup: Left and Right, Decide, Cancel.
    static std::vector<MessageRequest> BuildKeyGuide();

    std::string TypeName() const override { return "SaveSlotPopup"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    bool FirstVisible() const;
    void StepCursor();

    std::optional<SaveSlotRecord> record_;
    eng::Ref<eng::Text> cachedSecond_;
    Action firstAction_;
    Action secondAction_;
    RepeatTimer repeatTimer_;
    std::int32_t cursor_ = 0;
};

}  // namespace game
