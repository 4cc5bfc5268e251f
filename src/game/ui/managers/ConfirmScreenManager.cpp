/*
 * Keeps a screen's open state and mode, and decides from them what back and advance input do.
 */
#include "game/ui/managers/ConfirmScreenManager.h"

namespace game {

void ConfirmScreenManager::Open(std::int32_t mode) {
    mode_ = mode;
    open_ = true;
}

void ConfirmScreenManager::Close() {
    open_ = false;
}

void ConfirmScreenManager::OnBack() {
    if (!open_)
        return;
    // A set action replaces the close, so the screen stays open unless that action closes it.
    if (backAction)
        backAction();
    else
        Close();
}

bool ConfirmScreenManager::TakesAdvance() const {
    return open_ && !(holdTest && holdTest());
}

}  // namespace game
