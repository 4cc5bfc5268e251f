/*
 * Shows one side's save slots as a compact list and opens the detailed window over it. Both SetUp
 * methods end in Present, which stores the records, puts the special slots first and passes the
 * same order to the list. The detail button then calls OpenWindow, which makes the window once and
 * refills it from the stored records on each opening. The compare screen can tint a panel, hide
 * its view and ask whether its window is up.
 */
#include "game/menu/save/SlotPanel.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/save/SlotListWindow.h"
#include "game/menu/save/SlotSummaryList.h"
#include "game/state/save/SaveManager.h"

namespace game::save {

namespace {

// Moves every record of SLOT to the front, walking from the front (a later one ends first).
bool MoveToFront(std::vector<SaveSlotRecord>& records, std::int32_t slot) {
    // Taking out a record at index and putting it back at the front shifts only the records before
    // it, so the walk skips none. With slots 1, 22, 3 and a second 22, the first 22 goes to the
    // front, then the second goes ahead of it.
    bool found = false;
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (records[index].slotId != slot)
            continue;
        found = true;
        SaveSlotRecord moved = std::move(records[index]);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
        records.insert(records.begin(), std::move(moved));
    }
    return found;
}

}  // namespace

void SlotPanel::OrderSpecialSlots(std::vector<SaveSlotRecord>& records) {
    // The slot moved last ends first, so B has to go before A: 3, B, 5, A becomes B, 3, 5, A and
    // then A, B, 3, 5.
    const bool foundB = MoveToFront(records, SaveManager::kSpecialSlotB);
    const bool foundA = MoveToFront(records, SaveManager::kSpecialSlotA);
    eng::Debug::Log(
        fmt::format("SlotPanel: slot {} {}", SaveManager::kSpecialSlotB, foundB ? "found" : "not found"));
    eng::Debug::Log(
        fmt::format("SlotPanel: slot {} {}", SaveManager::kSpecialSlotA, foundA ? "found" : "not found"));
}

void SlotPanel::Present(std::vector<SaveSlotRecord> records, eng::GameObject* host,
                        const std::string& caption) {
    host_ = host;
    records_ = std::move(records);
    // Ordering comes before the list and the window read records_, so both show the same order.
    // The list must be filled before SetUpDetailButton, which looks at its records to choose the
    // label colour.
    OrderSpecialSlots(records_);
    if (list)
        list->SetRecords(records_);
    SetTitle();
    SetUpDetailButton(caption);
}

void SlotPanel::SetTitle() {
    if (view)
        UiExtensions::SetTextSafe(view->title.get(), CloudScreenParts::Text(TitleKey()));
}

// A missing list counts as empty, so OpenWindow refuses in that case too.
bool SlotPanel::HasNoRecords() const {
    return list == nullptr || list->records().empty();
}

void SlotPanel::SetUpDetailButton(const std::string& caption) {
    SlotPanelView* parts = view.get();
    if (parts == nullptr)
        return;
    parts->detailButton.SetLabel(CloudScreenParts::Text(MessageKeys::CloudSlotDetails));
    parts->detailButton.SetMarkActive(false);
    parts->detailButton.SetLabelColor(CloudScreenParts::kWhite);
    if (!list)
        return;
    // Grey is only the look: the button is still bound below, and a click on it plays the refusal
    // sound.
    if (list->records().empty())
        parts->detailButton.SetLabelColor(CloudScreenParts::kGrey);
    const eng::Ref<SlotPanel> self = this;
    parts->detailButton.Bind([self, caption] {
        if (self)
            self->OpenWindow(caption);
    });
}

void SlotPanel::OpenWindow(const std::string& caption) {
    if (HasNoRecords()) {
        CloudScreenParts::PlaySe(CloudScreenParts::kRefuseSound);
        return;
    }
    CloudScreenParts::PlaySe(CloudScreenParts::kAcceptSound);
    if (!window_) {
        eng::GameObject* parent = host_ ? host_.get() : gameObject();
        window_ =
            CloudScreenParts::Make<SlotListWindow>(WindowPrefab(), parent->transform(), TypeName().c_str());
    }
    SlotListWindow* opened = window_.get();
    if (opened == nullptr)
        return;
    // Open is virtual and the remote version does not activate the window, so the flag and the
    // activation are set here for both kinds.
    opened->Open(records_, caption);
    opened->openFlag = 1;
    opened->gameObject()->SetActive(true);
}

void SlotPanel::Tint(const eng::Color& title, bool yellowRows) {
    if (view)
        UiExtensions::SetColorSafe(view->title.get(), title);
    if (!list)
        return;
    if (yellowRows)
        list->TintYellow();
    else
        list->TintWhite();
}

// Only the title turns cyan; the rows go back to white, which also undoes an earlier TintYellow.
void SlotPanel::TintCyan() {
    Tint(CloudScreenParts::kCyan, false);
}

void SlotPanel::TintYellow() {
    Tint(CloudScreenParts::kYellow, true);
}

bool SlotPanel::IsWindowOpen() const {
    return window_ && window_->IsOpen();
}

void SlotPanel::RefreshScrollMarks() {
    if (window_)
        window_->RefreshScrollMarks();
}

// Switches off the view's object, not the panel's own, and leaves the records and the window as
// they are.
void SlotPanel::HideView() {
    if (view)
        view->gameObject()->SetActive(false);
}

void SlotPanel::ShowView() {
    if (view)
        view->gameObject()->SetActive(true);
}

void LocalSlotPanel::SetUp(eng::GameObject* host, const std::string& caption) {
    const SaveManager& saves = SaveManager::Instance();
    // Works on a copy, so the save manager's own list stays at its numbered slots. B goes in
    // before A, which leaves A first; twenty numbered records then make 22.
    std::vector<SaveSlotRecord> records = saves.GetSlots();
    records.insert(records.begin(), saves.GetSpecialRecordB());
    records.insert(records.begin(), saves.GetSpecialRecordA());
    Present(std::move(records), host, caption);
}

std::int32_t LocalSlotPanel::TitleKey() const {
    return MessageKeys::CloudLocalTitle;
}

void RemoteSlotPanel::SetUp(const std::vector<SaveSlotRecord>& records, eng::GameObject* host,
                            const std::string& caption) {
    // Present takes its records by value, so the reordering does not reach the caller's list.
    Present(records, host, caption);
}

std::int32_t RemoteSlotPanel::TitleKey() const {
    return MessageKeys::CloudRemoteTitle;
}

}  // namespace game::save
