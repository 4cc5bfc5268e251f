/*
 * Passes each call on to the PromptViewHost, which is looked up every time, so no view state is
 * kept here; the action is moved along, not copied again.
 */
#include "game/ui/facades/PromptViewFacade.h"

#include "game/core/PlainSingleton.h"
#include "game/ui/managers/PromptViewHost.h"

namespace game {

PromptViewFacade& PromptViewFacade::Instance() {
    return PlainSingleton<PromptViewFacade>();
}

void PromptViewFacade::Open(std::function<void()> action, std::int32_t value) {
    PromptViewHost::Instance()->OpenView(std::move(action), value);
}

void PromptViewFacade::Close() {
    PromptViewHost::Instance()->CloseView();
}

bool PromptViewFacade::IsOpen() const {
    return PromptViewHost::Instance()->IsViewOpen();
}

}  // namespace game
