/*
 * Shows one record's name as a button and turns a pointer press into a hold on a flag that all
 * these buttons share. Init clears the flag and hooks the press source; from then on a
 * pointer-down runs Press, which takes the flag and starts a coroutine that gives it back once the
 * first pointer is up. The click path is separate: it clears the flag itself and then runs the
 * action. Drawing is left to the parts object, and without one the display calls do nothing.
 */
#include "game/ui/panels/RecordListButton.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/PointerState.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/panels/RecordListButtonParts.h"

namespace game {

namespace {

// The flag is a function-local static, made on first use, and the reset lambda can name it without
// a capture because of its static storage.
bool& SharedBusy() {
    static bool busy = false;
    ENG_REGISTER_STATIC_RESET([] { busy = false; });
    return busy;
}

// The first pointer is down: its id is not -1. No pointer manager: nothing is down.
bool FirstPointerDown() {
    if (!PointerInput::HasInstance() || !PointerInput::Instance())
        return false;
    // Stays null when no pointer is filled in, and the test below reads that as not down, so the
    // call's own result isn't needed.
    std::shared_ptr<PointerState> pointer;
    PointerInput::Instance()->TryGetPointer(0, pointer);
    return pointer != nullptr && pointer->pointerId() != -1;
}

// A null record or a missing message table gives an empty name, which blanks the label instead of
// leaving the previous record's name there.
std::string RecordName(const MasterRecord* record) {
    if (record == nullptr || !MessageTable::HasInstance())
        return {};
    return TextMarkup::StripTags(MessageTable::Instance()->Get(record->GetString1(), true));
}

}  // namespace

bool RecordListButton::IsBusy() {
    return SharedBusy();
}

void RecordListButton::Init() {
    SharedBusy() = false;
    holdsBusy_ = false;
    AddPressListener();
    if (parts)
        parts->Reset();
}

// Appends an entry on each call without looking for an earlier one, so it belongs to a single Init
// per button.
void RecordListButton::AddPressListener() {
    if (!parts || !parts->pressSource)
        return;
    parts->pressSource->triggers.push_back(
        eng::EventTrigger::Entry{eng::EventTriggerType::PointerDown,
                                 [self = eng::Ref<RecordListButton>(this)](const eng::PointerEventData&) {
                                     // Tested when the event fires, because the entry is kept by
                                     // the press source and not by this button.
                                     if (self)
                                         self->Press();
                                 }});
}

void RecordListButton::SetRecord(const MasterRecord* value) {
    record = value;
    ShowRecordName(value);
}

void RecordListButton::ShowRecordName(const MasterRecord* value) {
    if (parts)
        parts->SetName(RecordName(value));
}

void RecordListButton::SetOnClick(std::function<void(RecordListButton*)> action) {
    if (!parts || !parts->button)
        return;
    parts->button->onClick.RemoveAllListeners();
    parts->button->onClick.AddListener([self = eng::Ref<RecordListButton>(this), action = std::move(action)] {
        // Cleared before the action runs, so the action, and whatever it opens, finds the buttons
        // ready for a new press.
        SharedBusy() = false;
        if (self && action)
            action(self.get());
    });
}

// The value is stored even without parts; only the colour needs them. Press doesn't look at it, so
// an unusable button still takes presses.
void RecordListButton::SetUsable(bool value) {
    usable = value;
    if (parts && parts->button)
        parts->SetColor(UiColorTable::Get(value ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

void RecordListButton::SetHighlight(bool value) {
    if (parts)
        AnimatorUtil::SetBoolSafe(parts->animator.get(), kHighlightParameter, value);
}

void RecordListButton::SetColor(std::uint32_t packedColour) {
    if (parts)
        parts->SetColor(packedColour);
}

void RecordListButton::Press() {
    if (SharedBusy())
        return;
    // The flag is taken only with the wait that gives it back: a press on an inactive button would hold it
    // for good.
    if (!isActiveAndEnabled())
        return;
    SharedBusy() = true;
    holdsBusy_ = true;
    StartCoroutine(WaitForRelease());
}

eng::Routine RecordListButton::WaitForRelease() {
    // Tested before the first yield, so a pointer that is already up ends the wait without another
    // pass.
    while (FirstPointerDown())
        co_yield nullptr;
    Release();
}

void RecordListButton::Release() {
    // A button that holds nothing must leave the shared flag alone, or it would end another
    // button's press.
    if (!holdsBusy_)
        return;
    SharedBusy() = false;
    holdsBusy_ = false;
}

}  // namespace game
