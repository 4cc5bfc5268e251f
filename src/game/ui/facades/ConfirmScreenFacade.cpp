/*
 * Drives the confirmation screen through two hooks that read and set this object's result, which
 * Start and Stop both reset.
 */
#include "game/ui/facades/ConfirmScreenFacade.h"

#include "game/core/PlainSingleton.h"
#include "game/ui/managers/ConfirmScreenManager.h"

namespace game {

ConfirmScreenFacade& ConfirmScreenFacade::Instance() {
    return PlainSingleton<ConfirmScreenFacade>();
}

void ConfirmScreenFacade::Start(std::int32_t mode, bool interceptBack) {
    result_ = false;
    ConfirmScreenManager& manager = *ConfirmScreenManager::Instance();
    manager.Open(mode);
    // The other branch clears the hook, so a back action left by an earlier Start cannot carry
    // over.
    if (interceptBack)
        manager.backAction = [] { Instance().result_ = true; };
    else
        manager.backAction = nullptr;
    manager.holdTest = [] { return Instance().GetResult(); };
}

void ConfirmScreenFacade::Stop() {
    result_ = false;
    ConfirmScreenManager& manager = *ConfirmScreenManager::Instance();
    manager.Close();
    manager.backAction = nullptr;
    manager.holdTest = nullptr;
}

bool ConfirmScreenFacade::IsOpen() {
    // The instance is tested first, so polling without a screen gives false instead of
    // dereferencing null.
    return ConfirmScreenManager::HasInstance() && ConfirmScreenManager::Instance()->IsOpen();
}

}  // namespace game
