/*
 * Joins the entry list and the icon view over one category's entries, and passes decide and cancel
 * to the owner. A cursor change in the list sets the current icon, while icon clicks go back to
 * the list, which alone holds the cursor and decides. Setup makes these links, SetCategory stores
 * the entries, and SelectEntry or Refresh then fills both views. Frame reads cancel before it
 * steps them.
 */
#include "game/menu/grids/CategoryEntryScreen.h"

#include <utility>

#include "engine/core/Errors.h"
#include "game/core/MessageKeys.h"
#include "game/field/setup/CatalogueCategory.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/CategoryEntryListPanel.h"
#include "game/menu/grids/ThumbnailListView.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/sound/SoundManager.h"

namespace game::grids {

namespace {

// The request is given the addresses of the actions, so what FromSlot returns a reference to must
// outlive it.
MessageRequest CategoryGuideLine(std::int32_t place, std::vector<int> slots) {
    std::vector<const InputAction*> actions;
    for (int slot : slots)
        actions.push_back(&InputAction::FromSlot(slot));
    return MessageRequest(MessageKeys::At(place), 0, std::move(actions));
}

}  // namespace

void CategoryEntryScreen::Setup(setup::CatalogueResources* resources, Decided onDecide,
                                std::function<void()> onCancel, IconLookup iconLookup) {
    // Checked before any part is touched and even when there is no entry list, so a failed call
    // leaves the screen as it was.
    if (resources == nullptr)
        throw eng::NullReferenceException("CategoryEntryScreen: Setup was given no resources");
    if (guideBar)
        guideBar->Clear();
    if (entryList) {
        entryList->Setup(
            resources,
            [this](std::int32_t index, setup::OverrideFlags* entry) {
                // The part is tested when the callback runs rather than during Setup, because
                // Dispose can empty the reference in between.
                if (thumbnails)
                    thumbnails->SetCurrent(index, entry);
            },
            std::move(onDecide));
    }
    if (thumbnails) {
        thumbnails->Setup(
            std::move(iconLookup),
            [this](std::int32_t index) {
                if (entryList)
                    entryList->JumpTo(index);
            },
            [this] {
                if (entryList)
                    entryList->DecideSelected();
            });
    }
    BuildGuide();
    onCancel_ = std::move(onCancel);
}

void CategoryEntryScreen::BuildGuide() {
    if (!guideBar)
        return;
    // The line with slot 2 stands for the same action that HandleInput reads; change the two
    // together.
    guideBar->SetEntries({CategoryGuideLine(211, {13, 14}), CategoryGuideLine(225, {5, 6}),
                          CategoryGuideLine(9, {2}), CategoryGuideLine(215, {1})});
}

void CategoryEntryScreen::SetCategory(const setup::CatalogueCategory& category) {
    // The list of pointers is copied but the entries are not, so they must outlive their use here.
    // Only the header changes at once; the rows follow with the next Refresh.
    entries_ = category.entries;
    if (entryList)
        entryList->SetHeader(category);
}

void CategoryEntryScreen::SelectEntry(const setup::OverrideFlags* entry, bool resetCursor) {
    // A null entry skips the search, and the refill still takes place.
    if (entry != nullptr && entryList)
        entryList->FindEntry(entry);
    Refresh(resetCursor);
}

void CategoryEntryScreen::Refresh(bool resetCursor) {
    if (entryList)
        entryList->SetEntries(entries_, resetCursor);
    // The list's selection reached the icons already; their rows take it as they are bound.
    if (thumbnails)
        thumbnails->SetEntries(entries_);
}

void CategoryEntryScreen::Frame() {
    // With a start of 0 the timer fires in every frame: cancel is never held back.
    timer_.Tick([this] { HandleInput(); }, 0.0f, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    if (entryList)
        entryList->Frame();
    if (thumbnails)
        thumbnails->FrameUpdate();
}

void CategoryEntryScreen::HandleInput() {
    if (InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(2))) {
        // The sound plays even when no cancel callback is set.
        PlaySe(kCancelSound);
        if (onCancel_)
            onCancel_();
    }
}

void CategoryEntryScreen::Dispose() {
    timer_.Reset();
    if (entryList)
        entryList->Dispose();
    // Empty functions replace the callbacks from Setup, two of which hold a pointer to this
    // screen. This has to happen before the reference is dropped below.
    if (thumbnails)
        thumbnails->Setup(nullptr, nullptr, nullptr);
    guideBar = nullptr;
    entryList = nullptr;
    thumbnails = nullptr;
    entries_.clear();
    onCancel_ = nullptr;
}

void CategoryEntryScreen::OnDestroy() {
    // If the owner has disposed the screen already, the part references are null and only the
    // screen's own fields are cleared again.
    Dispose();
}

void CategoryEntryScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::grids
