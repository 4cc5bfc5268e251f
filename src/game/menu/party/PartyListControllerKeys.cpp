/*
 * Adds showing, cursor restoring and click binding to the party list for use inside the menu
 * frame. Showing arms a restore request and enters the current state again, and the first
 * RestoreCursor after that uses the request up. Hiding drops the selected member and the cursors.
 */
#include "game/menu/party/PartyListControllerKeys.h"

#include <memory>

#include "game/menu/controllers/MemberRowController.h"
#include "game/menu/controllers/ScreenArgs.h"
#include "game/menu/grids/GuideHost.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void PartyListControllerKeys::Initialize(GuideHost* host) {
    host_ = eng::Ref<GuideHost>(host);
    InitializeList();
}

void PartyListControllerKeys::SetShown(bool shown) {
    if (shown) {
        // Armed before the state is entered again, because a state that restores its cursor on
        // entry would otherwise find no request.
        restorePending_ = true;
        ReenterCurrentState();
        return;
    }
    selectedMember_ = nullptr;
    HideCursors();
}

void PartyListControllerKeys::RestoreCursor() {
    if (!restorePending_)
        return;
    PartyListController::RestoreCursor();
    restorePending_ = false;
}

void PartyListControllerKeys::ApplyArgs(const std::any& argument) {
    // The pointer form of any_cast gives null for an empty argument or another type instead of
    // throwing.
    const auto* args = std::any_cast<ScreenArgs>(&argument);
    if (args != nullptr && firstCursor() != nullptr)
        firstCursor()->SetIndex(args->value);
}

void PartyListControllerKeys::BindRowClicks(const RowList& rows,
                                            const std::function<void(std::int32_t)>& action) {
    auto shared = std::make_shared<std::function<void(std::int32_t)>>(action);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (MemberRowController* row = rows[i].get()) {
            const auto position = static_cast<std::int32_t>(i);
            // The position counts missing rows too: with rows {A, none, B} a click on B reports 2.
            // The row's own arguments are ignored.
            row->onMainClicked = [shared, position](std::int32_t, const std::shared_ptr<OwnedCharacter>&) {
                if (*shared)
                    (*shared)(position);
            };
        }
}

void PartyListControllerKeys::HandleInput(std::int32_t count) {
    HandleListInput(count, firstCursor());
}

}  // namespace game
