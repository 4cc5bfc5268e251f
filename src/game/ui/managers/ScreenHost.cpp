/*
 * Keeps one menu screen as an object reference, a callback and a flag; IsShowing needs both the
 * flag and a holder that still exists.
 */
#include "game/ui/managers/ScreenHost.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace game {

ScreenHost& ScreenHost::Instance() {
    static ScreenHost host;
    ENG_REGISTER_STATIC_RESET([] { host = ScreenHost{}; });
    return host;
}

void ScreenHost::Hold(eng::GameObject* holder, std::function<void()> open) {
    holder_ = holder;
    open_ = std::move(open);
    showing_ = false;
}

void ScreenHost::Open() {
    if (holder_ == nullptr) {
        eng::Debug::LogWarning("ScreenHost: no menu screen is held: nothing opens");
        return;
    }
    holder_->SetActive(true);
    showing_ = true;
    // The flag is already set here, so the action sees the screen as showing.
    if (open_)
        open_();
}

bool ScreenHost::IsShowing() const {
    return showing_ && holder_ != nullptr;
}

}  // namespace game
