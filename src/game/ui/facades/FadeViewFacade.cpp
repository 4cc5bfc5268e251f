/*
 * Passes open, close and state requests to the fade host, keeping no state itself.
 */
#include "game/ui/facades/FadeViewFacade.h"

#include "game/core/PlainSingleton.h"
#include "game/ui/managers/FadeViewHost.h"

namespace game {

FadeViewFacade& FadeViewFacade::Instance() {
    return PlainSingleton<FadeViewFacade>();
}

void FadeViewFacade::Open() {
    FadeViewHost& host = *FadeViewHost::Instance();
    // The callback runs later, so it holds a reference and tests it before opening the view.
    host.FadeIn([hostRef = eng::Ref<FadeViewHost>(&host)] {
        if (hostRef)
            hostRef->OpenAndFade();
    });
}

void FadeViewFacade::Close() {
    FadeViewHost::Instance()->FadeOutAndClose();
}

bool FadeViewFacade::IsOpen() const {
    return FadeViewHost::Instance()->IsOpen();
}

}  // namespace game
