/*
 * Ties the parameter panel to the menu frame around it: showing hides the frame's parts and
 * requests state 1, hiding brings them back and asks for state 0, and Back is answered with true
 * whichever way it closes.
 */
#include "game/menu/party/ParameterPanelControllerKeys.h"

#include "game/menu/grids/GuideHost.h"
#include "game/ui/widgets/ParameterListHeader.h"

namespace game {

void ParameterPanelControllerKeys::Initialize(GuideHost* host) {
    // The host is stored first, so an override reached during the base's initialisation would
    // already find it.
    host_ = eng::Ref<GuideHost>(host);
    ParameterPanelController::Initialize();
}

void ParameterPanelControllerKeys::ResetRowView() {
    if (ParameterListHeader* shown = header.get())
        shown->Reset();
}

void ParameterPanelControllerKeys::SetShown(bool shown) {
    if (GuideHost* frame = host_.get())
        frame->SetPartsVisible(!shown);
    if (shown)
        RequestState(1);
    else
        requestedState = 0;
}

bool ParameterPanelControllerKeys::Back() {
    if (openedFromHost()) {
        if (GuideHost* frame = host_.get())
            frame->Close();
    } else {
        closedEvent_.Invoke();
    }
    return true;
}

}  // namespace game
