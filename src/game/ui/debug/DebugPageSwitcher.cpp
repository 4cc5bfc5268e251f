/*
 * Turns the pages of a debug menu by button or input slot. NextPage and PreviousPage only move
 * currentIndex_, while ShowPage displays the index it is given and does not store it, so the arrow
 * handlers and Update call them in pairs. Setup comes before the first Update, since it
 * initializes the pages and stores the close callback.
 */
#include "game/ui/debug/DebugPageSwitcher.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

namespace {
bool Pressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}
}  // namespace

DebugPageBase& DebugPageSwitcher::PageAt(std::int32_t index) const {
    // A null entry in pages is treated like a missing one, so an index inside the list can still
    // throw.
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size() || !pages[index])
        throw eng::ArgumentOutOfRangeException("DebugPageSwitcher: no page at index " +
                                               std::to_string(index) + " of " + std::to_string(pages.size()));
    return *pages[index];
}

void DebugPageSwitcher::Setup(std::function<void()> onClose) {
    if (header)
        header->Reset();
    onClose_ = std::move(onClose);
    for (const auto& page : pages) {
        if (!page)
            continue;
        page->Initialize();
        UiExtensions::SetComponentActive(page.get(), false);
    }
    currentIndex_ = 0;
    if (header && header->closeButton) {
        // Old listeners are removed first, so repeating Setup leaves one handler on the button
        // instead of two.
        header->closeButton->onClick.RemoveAllListeners();
        header->closeButton->onClick.AddListener([this] {
            if (onClose_)
                onClose_();
        });
    }
    if (header && header->previousArrow) {
        header->previousArrow->onClick.RemoveAllListeners();
        header->previousArrow->onClick.AddListener([this] {
            PreviousPage();
            ShowPage(currentIndex_);
        });
    }
    if (header && header->nextArrow) {
        header->nextArrow->onClick.RemoveAllListeners();
        header->nextArrow->onClick.AddListener([this] {
            NextPage();
            ShowPage(currentIndex_);
        });
    }
    if (!pages.empty() && header)
        header->SetTitle(PageAt(0).GetTitle());
    ShowPage(currentIndex_);
    UpdateArrows();
}

void DebugPageSwitcher::ShowPage(std::int32_t index) {
    // Looked up before anything is hidden, so a bad index throws while the old page is still up.
    DebugPageBase& shown = PageAt(index);
    for (const auto& page : pages) {
        if (!page)
            continue;
        // Tested before the page is switched off below. The requested page is not exempt: if it is
        // already active, it gets SetShown(false) and then SetShown(true).
        if (page->isActiveAndEnabled())
            page->SetShown(false);
        UiExtensions::SetComponentActive(page.get(), false);
    }
    UiExtensions::SetComponentActive(&shown, true);
    shown.SetShown(true);
    if (header)
        header->SetTitle(shown.GetTitle());
}

void DebugPageSwitcher::NextPage() {
    ++currentIndex_;
    // With three pages, index 2 steps to 3, which is above the last index 2, and wraps to 0.
    if (currentIndex_ > static_cast<std::int32_t>(pages.size()) - 1)
        currentIndex_ = 0;
}

void DebugPageSwitcher::PreviousPage() {
    --currentIndex_;
    // With three pages, 0 steps to -1 and wraps to 2. With an empty list the result stays -1,
    // which PageAt rejects.
    if (currentIndex_ < 0)
        currentIndex_ = static_cast<std::int32_t>(pages.size()) - 1;
}

void DebugPageSwitcher::SetCurrentPageShown(bool shown) {
    PageAt(currentIndex_).SetShown(shown);
}

void DebugPageSwitcher::UpdateArrows() {
    if (!header)
        return;
    const bool several = pages.size() >= 2;
    header->SetLeftArrowActive(several);
    header->SetRightArrowActive(several);
}

void DebugPageSwitcher::Update() {
    DebugPageBase& page = PageAt(currentIndex_);
    // Read before UpdatePage, so a press that ends the page's busy state in this step does not
    // also close the menu or turn the page.
    const bool busy = page.IsBusy();
    page.UpdatePage();
    if (busy)
        return;
    if (Pressed(kCancelSlot)) {
        if (onClose_)
            onClose_();
    } else if (Pressed(kPreviousSlot)) {
        PreviousPage();
        ShowPage(currentIndex_);
    } else if (Pressed(kNextSlot)) {
        NextPage();
        ShowPage(currentIndex_);
    }
}

}  // namespace game
