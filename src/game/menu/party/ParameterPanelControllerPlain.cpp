/*
 * Shows and hides the parameter panel by alpha and position, and decides what Back leaves. Showing
 * requests state 1 and hiding asks for state 0, so the state follows the visibility.
 */
#include "game/menu/party/ParameterPanelControllerPlain.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menu/controllers/MenuPanelOwner.h"
#include "game/menu/items/RowListView.h"

namespace game {

void ParameterPanelControllerPlain::Initialize(MenuPanelOwner* owner) {
    owner_ = owner;
    ParameterPanelController::Initialize();
}

void ParameterPanelControllerPlain::ResetRowView() {
    if (items::RowListView* view = rowView.get())
        view->ResetRows();
}

void ParameterPanelControllerPlain::SetShown(bool shown) {
    eng::CanvasGroup* group = canvasGroup.get();
    if (shown) {
        if (owner_ != nullptr)
            owner_->SetThirdPartVisible(false);
        RequestState(1);
        if (group != nullptr)
            group->set_alpha(1.0f);
        // Undoes the offset that hiding applies; alpha alone would leave the panel off screen.
        transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        return;
    }
    requestedState = 0;
    if (group != nullptr)
        group->set_alpha(0.0f);
    transform()->set_localPosition({kHiddenOffset, kHiddenOffset, 0.0f});
}

bool ParameterPanelControllerPlain::Back() {
    if (openedFromHost()) {
        if (owner_ != nullptr)
            owner_->ClosePanel();
    } else if (CurrentState() == 2) {
        // The panel stays open here: from state 2 the first Back asks for state 1, and another
        // Back in state 1 raises the close event.
        requestedState = 1;
    } else {
        closedEvent_.Invoke();
    }
    return true;
}

}  // namespace game
