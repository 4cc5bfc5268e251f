/*
 * Shows or hides a panel's member list by moving it, and swaps rows while the panel's input is
 * off. Initialize comes first because it sets owner_ before the list is built; the panel may be
 * null, and then only the calls to it are skipped.
 */
#include "game/menu/controllers/PartyListControllerPlain.h"

#include <utility>

#include "engine/core/Transform.h"
#include "game/menu/controllers/MenuPanelOwner.h"

namespace game {

void PartyListControllerPlain::Initialize(MenuPanelOwner* owner) {
    owner_ = owner;
    listNeeded_ = false;
    InitializeList();
}

void PartyListControllerPlain::SetMode(std::int32_t mode) {
    // The flag is raised before the base changes mode, so code run by that change already sees it.
    // Only Initialize lowers it: mode 3 followed by mode 7 leaves it true.
    if ((mode >= 2 && mode <= 5) || mode == 11 || mode == 12)
        listNeeded_ = true;
    PartyListController::SetMode(mode);
}

void PartyListControllerPlain::SetShown(bool shown) {
    if (shown) {
        RefreshHook(false, false);
        if (owner_ != nullptr)
            owner_->SetThirdPartVisible(true);
        transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        ReenterCurrentState();
        return;
    }
    HideCursors();
    transform()->set_localPosition({kHiddenOffset, kHiddenOffset, 0.0f});
    selectedMember_ = nullptr;
}

void PartyListControllerPlain::Reset() {
    selectedMember_ = nullptr;
    RequestState(0);
}

eng::Routine PartyListControllerPlain::CreateSwapRoutine(const RowList& rows, std::int32_t first,
                                                         std::int32_t second, bool alsoValues,
                                                         std::function<void()> middle,
                                                         std::function<void()> end) {
    return SwapWithoutInput(rows, first, second, alsoValues, std::move(middle), std::move(end));
}

// The rows are taken by value because a coroutine keeps its parameters while suspended, and a
// reference could outlive the caller's list.
eng::Routine PartyListControllerPlain::SwapWithoutInput(RowList rows, std::int32_t first, std::int32_t second,
                                                        bool alsoValues, std::function<void()> middle,
                                                        std::function<void()> end) {
    if (owner_ != nullptr)
        owner_->SetInputEnabled(false);
    co_yield SwapSteps(*this, std::move(rows), first, second, alsoValues, std::move(middle), std::move(end));
    // Reached only once the routine is resumed after the swap, so it must be run to its end.
    if (owner_ != nullptr)
        owner_->SetInputEnabled(true);
}

}  // namespace game
