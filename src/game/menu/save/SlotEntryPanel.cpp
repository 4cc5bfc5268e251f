/*
 * Drives one transfer direction's panel, from its texts and grey button up to the compare screen
 * behind it. SetUp stores the host and the close callback and greys the button; SetRecords then
 * takes the remote records, asks the direction's HasData and binds the click, so SetUp has to come
 * first. A click ends in OnButton, which hands the compare screen the stored records, host and
 * callback. The upload and download classes supply the texts and their own test for data.
 */
#include "game/menu/save/SlotEntryPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/save/EntryPanelView.h"
#include "game/menu/save/SlotCompareScreen.h"
#include "game/state/save/SaveManager.h"

namespace game::save {

void SlotEntryPanel::SetUp(eng::GameObject* host, Action onClosed) {
    host_ = host;
    onClosed_ = std::move(onClosed);
    SetTitles();
    ResetButton();
    Replay();
}

void SlotEntryPanel::Replay() {
    EntryPanelView* parts = view.get();
    if (parts == nullptr)
        return;
    UiExtensions::SetComponentActive(parts->title.get(), false);
    UiExtensions::SetComponentActive(parts->subtitle.get(), false);
    UiExtensions::SetComponentActive(parts->buttonPart.get(), false);
    parts->ShowAll();
}

void SlotEntryPanel::SetTitles() {
    if (EntryPanelView* parts = view.get()) {
        UiExtensions::SetTextSafe(parts->title.get(), CloudScreenParts::Text(WordKey()));
        UiExtensions::SetTextSafe(parts->subtitle.get(), CloudScreenParts::Text(NoteKey()));
    }
}

void SlotEntryPanel::ResetButton() {
    button.SetMarkActive(false);
    button.SetLabelColor(CloudScreenParts::kGrey);
    button.SetLabel(CloudScreenParts::Text(WordKey()));
}

void SlotEntryPanel::SetRecords(const RecordMap& records) {
    // records_ has to be filled before HasData runs, because the download direction reads it
    // there. The map yields ascending slot ids, so records for slots 7 and 2 are stored as 2, 7.
    records_.clear();
    for (const auto& [slot, record] : records)
        records_.push_back(record);
    const bool hasData = HasData();
    if (hasData)
        button.SetLabelColor(CloudScreenParts::kWhite);
    const eng::Ref<SlotEntryPanel> self = this;
    // The click keeps the answer found now: a later change to the local slots counts only after
    // the next SetRecords.
    button.Bind([self, hasData] {
        if (self)
            self->OnButton(hasData);
    });
}

void SlotEntryPanel::OnButton(bool hasData) {
    if (!hasData) {
        CloudScreenParts::PlaySe(CloudScreenParts::kRefuseSound);
        return;
    }
    CloudScreenParts::PlaySe(CloudScreenParts::kAcceptSound);
    if (!compareScreen_) {
        // Without a host the screen is parented to this panel's own object.
        eng::GameObject* parent = host_ ? host_.get() : gameObject();
        compareScreen_ = CloudScreenParts::Make<SlotCompareScreen>(ScreenPrefab(), parent->transform(),
                                                                   TypeName().c_str());
    }
    SlotCompareScreen* screen = compareScreen_.get();
    if (screen == nullptr)
        return;
    // Runs on each accepted click, so a reused screen gets the current records, not those of its
    // first opening.
    screen->Open(records_, host_.get(), onClosed_);
    screen->openFlag = 1;
    screen->gameObject()->SetActive(true);
}

void SlotEntryPanel::RefreshScrollMarks() {
    if (compareScreen_)
        compareScreen_->RefreshScrollMarks();
}

// False until an accepted click has made the screen.
bool SlotEntryPanel::IsScreenOpen() const {
    return compareScreen_ && compareScreen_->IsOpen();
}

std::int32_t UploadEntryPanel::WordKey() const {
    return MessageKeys::CloudUpload;
}

std::int32_t UploadEntryPanel::NoteKey() const {
    return MessageKeys::CloudUploadNote;
}

bool UploadEntryPanel::HasData() const {
    // The save manager always holds its twenty numbered records, empty ones included: only a slot that
    // holds a game makes an upload worth its confirmation.
    const std::vector<SaveSlotRecord>& slots = SaveManager::Instance().GetSlots();
    return std::any_of(slots.begin(), slots.end(),
                       [](const SaveSlotRecord& record) { return record.isValid; });
}

std::int32_t DownloadEntryPanel::WordKey() const {
    return MessageKeys::CloudDownload;
}

std::int32_t DownloadEntryPanel::NoteKey() const {
    return MessageKeys::CloudDownloadNote;
}

// An empty remote copy gives false, as any_of finds nothing in an empty range.
bool DownloadEntryPanel::HasData() const {
    return std::any_of(records().begin(), records().end(),
                       [](const SaveSlotRecord& record) { return record.isValid; });
}

}  // namespace game::save
