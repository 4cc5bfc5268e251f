/*
 * Tracks the panel's load, state, mode and callback; Close runs the callback, whereas Hide drops
 * it unrun and leaves the state as it is.
 */
#include "game/ui/subscreens/SubScreen16Manager.h"

#include <utility>

namespace game {

eng::Routine SubScreen16Manager::CreateLoadRoutine(std::function<void()> done) {
    co_yield nullptr;
    loaded_ = true;
    if (done)
        done();
}

void SubScreen16Manager::Close() {
    if (state_ == kRestState)
        return;
    state_ = kRestState;
    shown_ = false;
    // Moved out of the member before it runs, so a callback that calls Show keeps its new
    // callback.
    if (auto callback = std::exchange(callback_, nullptr))
        callback();
}

void SubScreen16Manager::Show(std::function<void()> callback, SubScreen16Mode mode) {
    callback_ = std::move(callback);
    mode_ = mode;
    state_ = kOpenState;
    shown_ = true;
}

void SubScreen16Manager::Hide() {
    shown_ = false;
    callback_ = nullptr;
    mode_ = SubScreen16Mode::Default;
}

}  // namespace game
