/*
 * Runs a small state machine in which Show stores the owner's callback, fills the rows and merely
 * asks for state 1; a later Tick makes the change. Entering state 1 is what gives Confirm its
 * action, so before that first change Confirm does nothing.
 */
#include "game/menu/popups/ObtainedItemsPanel.h"

#include <utility>

#include "game/menu/owned/RecordRowView.h"
#include "game/menu/title/ObtainedItemsPanel.h"
#include "game/ui/managers/CaptionLabel.h"

namespace game {

void ObtainedItemsPanel::InitStateMachine() {
    states_.AddState(0, [] {});
    states_.AddState(
        1,
        [this] {
            // The action reads onClose_ when it runs, not here, so a callback replaced by a later
            // Show is the one that gets called.
            confirmAction_ = [this] {
                if (onClose_)
                    onClose_();
            };
        },
        [] {}, [] {});
}

void ObtainedItemsPanel::Init() {
    InitStateMachine();
    if (header)
        header->ResetAndShowCaption();
    // The rows only show what was obtained: a click on one does nothing.
    for (const eng::Ref<owned::RecordRowView>& row : rows)
        if (row)
            row->click.onClick = nullptr;
    states_.ChangeState(0);
    requestedState_ = 0;
}

void ObtainedItemsPanel::Show(const std::vector<const MasterRecord*>& items, std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    FillRows(items);
    requestedState_ = 1;
}

void ObtainedItemsPanel::FillRows(const std::vector<const MasterRecord*>& items) {
    title::ObtainedItemsPanel::FillRows(rows, items);
}

void ObtainedItemsPanel::Tick() {
    states_.Update();
    if (requestedState_ != states_.CurrentKey())
        states_.ChangeState(requestedState_);
}

void ObtainedItemsPanel::Confirm() {
    if (confirmAction_)
        confirmAction_();
}

}  // namespace game
