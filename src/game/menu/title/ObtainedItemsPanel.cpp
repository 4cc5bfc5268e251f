/*
 * Shows a list of obtained items as rows and waits for the decide key. Initialise registers an
 * idle state 0 and a selecting state 1; Show fills the rows and requests state 1, and Tick passes
 * that request to the guarded state step. While state 1 is updated, UpdateSelect reports the
 * decision through the callback given to Show.
 */
#include "game/menu/title/ObtainedItemsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/title/GuardedStateStep.h"
#include "game/menu/title/ResultTexts.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/managers/ItemRowRecord.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game::title {

namespace {

// The row record of an obtained item: its id, kind, name and description.
ItemRowRecord RecordOf(const MasterRecord& item) {
    ItemRowRecord record;
    record.masterId = item.GetId();
    // Column 2 exists only when the record has at least three integer columns; shorter records get
    // kind 0. The text columns are checked in the same way and fall back to empty strings.
    record.kind = item.IntColumnCount() > 2 ? item.GetInt(2) : 0;
    record.name = item.StringColumnCount() > 0 ? MessageText(item.GetString0()) : std::string();
    record.description = item.StringColumnCount() > 2 ? MessageText(item.GetString(2)) : std::string();
    record.ownedCount = 1;
    return record;
}

}  // namespace

eng::Routine ObtainedItemsPanel::Initialise() {
    states_.AddState(0);
    states_.AddState(
        1, [] {}, [this] { UpdateSelect(); }, [] {});
    if (caption)
        caption->ResetAndShowCaption();
    if (keyGuideEntry)
        keyGuideEntry->Hide(true);
    for (const eng::Ref<owned::RecordRowView>& row : rows) {
        if (row)
            row->ResetView();
        // Yields after each place, including one with a missing row, so the resets are spread over
        // frames.
        co_yield nullptr;
    }
    states_.ChangeState(0);
    requestedState_ = 0;
}

void ObtainedItemsPanel::Show(const std::vector<const MasterRecord*>& items, bool alternateGuide,
                              std::function<void()> onDone) {
    onDone_ = std::move(onDone);
    if (keyGuideEntry) {
        const std::int32_t place = alternateGuide ? MessageKeys::GuideNextPage : MessageKeys::GuideLastPage;
        keyGuideEntry->Show(MessageRequest(MessageKeys::At(place), 0, {&InputAction::Decide}), false);
        UiExtensions::SetComponentActive(keyGuideEntry.get(), true);
    }
    SetRows(items);
    // Only a request: the state machine is not changed here but left to Tick, after the rows are
    // filled.
    requestedState_ = 1;
}

void ObtainedItemsPanel::FillRows(const std::vector<eng::Ref<owned::RecordRowView>>& rows,
                                  const std::vector<const MasterRecord*>& items) {
    // Null items are dropped first so that they leave no gap. Items A, null, B on three rows put A
    // in the first row and B in the second, and hide the third. Items beyond the number of rows
    // are not shown.
    std::vector<const MasterRecord*> shown;
    for (const MasterRecord* item : items)
        if (item != nullptr)
            shown.push_back(item);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        owned::RecordRowView* row = rows[i].get();
        if (row == nullptr)
            continue;
        const bool has = i < shown.size();
        UiExtensions::SetObjectActive(row->gameObject(), has);
        if (has) {
            row->SetRecord(RecordOf(*shown[i]), false);
            // RecordOf sets an owned count of 1 for every item, so the count is hidden.
            row->SetCountVisible(false);
        }
    }
}

void ObtainedItemsPanel::Tick() {
    GuardedStateStep(startTimer_, kStartGuard, states_, requestedState_);
}

void ObtainedItemsPanel::UpdateSelect() {
    if (!InputManager::HasInstance())
        return;
    InputManager* input = InputManager::Instance().get();
    // Either a held key or the input check is enough to go on; the method leaves only when both
    // are false.
    if (!input->IsHeld(InputAction::Decide) && !input->IsInput(InputAction::Decide, 2, true))
        return;
    if (onDone_)
        onDone_();
    // Played after the callback, and also when no callback was given.
    PlaySe(CommonSe::Confirm);
}

void ObtainedItemsPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::title
