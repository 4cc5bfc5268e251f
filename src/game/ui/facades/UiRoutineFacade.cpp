/*
 * Hands a start to the registered owner; with none the request is dropped, not kept for a later
 * owner.
 */
#include "game/ui/facades/UiRoutineFacade.h"

#include "game/core/PlainSingleton.h"

namespace game {

UiRoutineFacade& UiRoutineFacade::Instance() {
    return PlainSingleton<UiRoutineFacade>();
}

void UiRoutineFacade::Start(bool modeOn) {
    if (owner_ != nullptr)
        owner_->StartRoutine(modeOn);
}

}  // namespace game
