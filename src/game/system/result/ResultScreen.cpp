/*
 * Stores the callback, popup state and values its controller hands in, and passes a panel's report
 * straight on to that callback.
 */
#include "game/system/result/ResultScreen.h"

#include "engine/core/Transform.h"
#include "game/core/UiExtensions.h"

namespace game {

void ResultScreen::Open(ResultCallback callback, eng::Transform* parent) {
    callback_ = std::move(callback);
    // A null parent leaves the screen where it is, and reopening under the same parent skips the
    // move.
    if (parent != nullptr && transform()->parent() != parent)
        transform()->SetParent(parent, false);
    ++opens_;
}

void ResultScreen::SetValues(const Values& values) {
    // Each panel gets its own copy, so the caller may change its map afterwards.
    firstPanel_ = values;
    secondPanel_ = values;
}

void ResultScreen::HideFirstElement() {
    UiExtensions::SetObjectActive(firstElement.get(), false);
}

void ResultScreen::ShowFirstElement() {
    UiExtensions::SetObjectActive(firstElement.get(), true);
}

void ResultScreen::Report(std::int32_t kind, const Values* values) {
    if (callback_)
        callback_(kind, values);
}

}  // namespace game
