/*
 * Keeps an opening's two callbacks, of which at most one runs: Close drops the choice callback,
 * Choose drops the close callback, and Release drops both.
 */
#include "game/ui/subscreens/SubScreen7Manager.h"

#include <utility>

namespace game {

void SubScreen7Manager::Prepare() {
    prepared_ = true;
}

void SubScreen7Manager::Release() {
    prepared_ = false;
    open_ = false;
    onClose_ = nullptr;
    onChoose_ = nullptr;
}

void SubScreen7Manager::Open(std::function<void()> onClose, std::function<void(std::int32_t)> onChoose) {
    onClose_ = std::move(onClose);
    onChoose_ = std::move(onChoose);
    open_ = true;
}

void SubScreen7Manager::Close() {
    if (!open_)
        return;
    open_ = false;
    onChoose_ = nullptr;
    if (auto onClose = std::exchange(onClose_, nullptr))
        onClose();
}

void SubScreen7Manager::Choose(std::int32_t index) {
    if (!open_)
        return;
    open_ = false;
    onClose_ = nullptr;
    // The state is settled and the callback moved out before the call, so the callback may open
    // the screen again.
    if (auto onChoose = std::exchange(onChoose_, nullptr))
        onChoose(index);
}

}  // namespace game
