/*
 * Joins an entry list and a page view under one input loop. A selection in the list comes back
 * through OnEntryChanged, which resets page_ and revealed_; the arrows, the key guide and the way
 * into page mode are derived from these. mode_ decides which input handler runs in a frame, and
 * the list is dimmed and locked while pages have focus. Call Setup first, then SetEntryList, then
 * SetEntries to bind and count the entries.
 */
#include "game/menu/grids/CatalogueMapScreen.h"

#include <algorithm>
#include <utility>

#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/CatalogueListPanel.h"
#include "game/menu/grids/CatalogueMapView.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/ClickRelay.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/sound/SoundManager.h"

namespace game::grids {

namespace {

bool ScreenPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

// The request is given addresses of the actions, so FromSlot has to return references to lasting
// objects.
MessageRequest GuideLine(std::int32_t place, std::vector<int> slots) {
    std::vector<const InputAction*> actions;
    for (int slot : slots)
        actions.push_back(&InputAction::FromSlot(slot));
    return MessageRequest(MessageKeys::At(place), 0, std::move(actions));
}

// Signed on purpose: for an entry without pages, count - 1 is -1 and comparisons with page_ still
// work.
std::int32_t PageCount(const setup::OverrideFlags* entry) {
    return entry != nullptr ? static_cast<std::int32_t>(entry->pageImageIds.size()) : 0;
}

}  // namespace

void CatalogueMapScreen::Setup(setup::CatalogueResources* resources, Decided onDecide,
                               PageDecided onPageDecide, std::function<void()> onCancel) {
    // The key guide and the click target are optional; the list panel and the page view are used
    // unchecked and must be set.
    if (keyGuide)
        keyGuide->Clear();
    listPanel->Setup(
        resources, [this](std::int32_t page, setup::OverrideFlags* entry) { OnEntryChanged(page, entry); },
        std::move(onDecide));
    pageView->Setup(resources);
    BuildListGuide();
    onPageDecide_ = std::move(onPageDecide);
    onCancel_ = std::move(onCancel);
    // Set directly, not through SetMode, so the cursor look and the list's lock are not touched
    // here.
    mode_ = kListMode;
    if (pageClickTarget)
        pageClickTarget->primaryAction = [this] { OnPageViewClicked(); };
}

// Leaving page mode first unlocks the list. FindEntry has to come before RefreshCounts, which
// selects whatever row the cursor is on; with resetCursor true the cursor goes back to 0 and the
// match has no effect.
void CatalogueMapScreen::SetEntries(const setup::OverrideFlags* select, bool resetCursor) {
    SetMode(kListMode);
    listPanel->FindEntry(select);
    RefreshCounts(resetCursor);
}

// A null entry counts towards the total but not as revealed: 40 entries, 3 of them null and 12
// revealed, give 40 and 12.
void CatalogueMapScreen::RefreshCounts(bool resetCursor) {
    const auto revealedCount = static_cast<std::int32_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const setup::OverrideFlags* e) { return e != nullptr && e->GetFlagA(); }));
    // Binding reselects the cursor's row, so this can call OnEntryChanged and return the page view
    // to the first page.
    listPanel->SetEntries(entries_, resetCursor);
    pageView->SetCounts(static_cast<std::int32_t>(entries_.size()), revealedCount);
    if (keyGuide)
        keyGuide->SetEntries(keyGuide->requests());
}

// Runs on each report from the list, even for the same entry. Under the list's default rules the
// page argument is 0, which agrees with page_; a list with reportIndex set would pass its cursor
// index instead.
void CatalogueMapScreen::OnEntryChanged(std::int32_t page, setup::OverrideFlags* entry) {
    page_ = 0;
    pageView->ShowPage(page, entry);
    // Must be set before BuildListGuide, which reads it to choose the select keys.
    revealed_ = entry != nullptr && entry->GetFlagA();
    BuildListGuide();
    SetPageArrowsVisible(false);
}

// Asking for the current mode does nothing. Going back to list mode leaves page_ and the shown
// page alone: leaving from page 2 and re-entering on the same entry continues at page 2, until the
// list reports a selection.
void CatalogueMapScreen::SetMode(std::int32_t mode) {
    if (mode == mode_)
        return;
    if (mode == kListMode) {
        listPanel->SetCursorActive(true);
        listPanel->SetLocked(false);
        pageView->SetCursorVisible(false);
        SetPageArrowsVisible(false);
        BuildListGuide();
    } else if (mode == kPageMode) {
        listPanel->SetCursorActive(false);
        listPanel->SetLocked(true);
        pageView->SetCursorVisible(true);
        SetPageArrowsVisible(true);
        BuildPageGuide();
    }
    mode_ = mode;
}

void CatalogueMapScreen::SetPageArrowsVisible(bool visible) {
    UiExtensions::SetObjectActive(leftArrow.get(), visible && CanPageBack());
    UiExtensions::SetObjectActive(rightArrow.get(), visible && CanPageForward());
}

// With 3 pages, page 0 allows only forward, page 1 both ways and page 2 only back. An entry with
// one page or none allows neither.
bool CatalogueMapScreen::CanPageBack() const {
    const setup::OverrideFlags* entry = listPanel->GetSelectedEntry();
    return entry != nullptr && PageCount(entry) != 1 && page_ != 0;
}

bool CatalogueMapScreen::CanPageForward() const {
    const setup::OverrideFlags* entry = listPanel->GetSelectedEntry();
    return entry != nullptr && page_ < PageCount(entry) - 1;
}

void CatalogueMapScreen::BuildListGuide() {
    if (!keyGuide)
        return;
    std::vector<int> select{5, 6};
    // Slot 8 opens page mode only for a revealed entry, so the guide names it only then.
    if (revealed_)
        select.push_back(8);
    keyGuide->SetEntries({GuideLine(kGuidePages, {13, 14}), GuideLine(kGuidePageDecide, {3}),
                          GuideLine(kGuideSelect, select), GuideLine(kGuideDecide, {1}),
                          GuideLine(kGuideBack, {2})});
}

// Depends on page_ through the two CanPage checks, so it has to be rebuilt after each page turn.
void CatalogueMapScreen::BuildPageGuide() {
    if (!keyGuide)
        return;
    std::vector<MessageRequest> lines{GuideLine(kGuideSelect, {7}), GuideLine(kGuideDecide, {1}),
                                      GuideLine(kGuideBack, {2})};
    if (CanPageForward())
        lines.push_back(GuideLine(kGuideTurn, {8}));
    if (CanPageBack())
        lines.push_back(GuideLine(kGuideTurn, {7}));
    keyGuide->SetEntries(std::move(lines));
}

// Only one branch runs per frame, so the press that switches mode is not read again by the other
// mode: a slot 2 press that leaves page mode does not also cancel the screen.
void CatalogueMapScreen::Tick() {
    if (mode_ == kListMode)
        UpdateListMode();
    else if (mode_ == kPageMode)
        UpdatePageMode();
    // Runs in both modes, so rows still waiting for their cursor and colours settle even while the
    // pages have focus.
    listPanel->UpdateTasks();
}

// The list handles its own keys first, with its own timer. This timer serves only slots 2, 3 and
// 8; the zero start delay makes the handler run while the press can still be read.
void CatalogueMapScreen::UpdateListMode() {
    listPanel->Tick();
    float start = RepeatTimer::kStartInterval;
    if (ScreenPressed(8)) {
        timer_.Reset();
        start = 0.0f;
    } else if (ScreenPressed(3) || ScreenPressed(2)) {
        start = 0.0f;
    }
    timer_.Tick([this] { HandleListInput(); }, start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
}

void CatalogueMapScreen::UpdatePageMode() {
    float start = RepeatTimer::kStartInterval;
    if (ScreenPressed(7) || ScreenPressed(8)) {
        timer_.Reset();
        start = 0.0f;
    } else if (ScreenPressed(1) || ScreenPressed(2)) {
        start = 0.0f;
    }
    timer_.Tick([this] { HandlePageInput(); }, start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
}

void CatalogueMapScreen::PageDecide() {
    setup::OverrideFlags* entry = listPanel->GetSelectedEntry();
    if (entry == nullptr)
        return;
    PlaySe(kMoveSound);
    if (onPageDecide_)
        onPageDecide_(entry, page_);
}

// One action per call, in the order 3, 8, 2. On an unrevealed entry slot 8 is passed over, so slot
// 2 pressed with it still cancels.
void CatalogueMapScreen::HandleListInput() {
    if (ScreenPressed(3)) {
        PageDecide();
    } else if (ScreenPressed(8) && revealed_) {
        PlaySe(kMoveSound);
        SetMode(kPageMode);
    } else if (ScreenPressed(2)) {
        PlaySe(kCancelSound);
        if (onCancel_)
            onCancel_();
    }
}

void CatalogueMapScreen::HandlePageInput() {
    if (ScreenPressed(1)) {
        PageDecide();
    } else if (ScreenPressed(8)) {
        setup::OverrideFlags* entry = listPanel->GetSelectedEntry();
        // Forward on the last page stops here, without a sound or a redraw.
        if (entry == nullptr || page_ >= PageCount(entry) - 1)
            return;
        page_ = std::min(page_ + 1, PageCount(entry) - 1);
        TurnPage();
    } else if (ScreenPressed(7) && page_ > 0) {
        page_ = std::max(page_ - 1, 0);
        TurnPage();
    } else if (ScreenPressed(7) || ScreenPressed(2)) {
        PlaySe(kMoveSound);
        SetMode(kListMode);
    }
}

// Expects page_ to hold the new page already, since the view, the arrows and the guide are all
// refreshed from it.
void CatalogueMapScreen::TurnPage() {
    PlaySe(kMoveSound);
    pageView->ShowPage(page_, listPanel->GetSelectedEntry());
    SetPageArrowsVisible(true);
    BuildPageGuide();
}

// Ignored for an unrevealed entry. The first click gives the pages focus and a later one decides
// the page on view.
void CatalogueMapScreen::OnPageViewClicked() {
    if (!revealed_)
        return;
    if (mode_ != kPageMode) {
        // A click enters page mode without a sound.
        listPanel->SetCursorActive(false);
        // These steps mirror the page branch of SetMode, so a change to one belongs in the other.
        listPanel->SetLocked(true);
        pageView->SetCursorVisible(true);
        SetPageArrowsVisible(true);
        BuildPageGuide();
        mode_ = kPageMode;
        return;
    }
    PageDecide();
}

// The list lets go of its callbacks and entries before the entries are cleared. Clear acts on the
// shared entry objects themselves, so anyone else holding them sees the change; they are not
// deleted here.
void CatalogueMapScreen::Dispose() {
    if (listPanel)
        listPanel->Dispose();
    if (pageView)
        pageView->Dispose();
    for (setup::OverrideFlags* entry : entries_)
        if (entry != nullptr)
            entry->Clear();
    entries_.clear();
    onPageDecide_ = nullptr;
    onCancel_ = nullptr;
}

void CatalogueMapScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::grids
