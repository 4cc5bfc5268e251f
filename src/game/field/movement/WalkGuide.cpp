/*
 * Keeps one walk's data and state until Cancel, which hands control back through the stored
 * callback.
 */
#include "game/field/movement/WalkGuide.h"

#include <utility>

namespace game {

void WalkGuide::Start(eng::Component* entryObject, const eng::Vector3& from, const eng::Vector2Int& target,
                      std::function<void()> callback) {
    entryObject_ = entryObject;
    from_ = from;
    target_ = target;
    callback_ = std::move(callback);
    holds_ = 0;
    state_ = 1;
}

void WalkGuide::Hold() {
    if (state_ == 1)
        ++holds_;
}

void WalkGuide::Advance() {
    if (state_ == 1)
        state_ = 2;
}

void WalkGuide::Cancel() {
    if (state_ == 0)
        return;
    state_ = 0;
    // Moved out and run last, so a callback that calls Start begins a new walk that this Cancel
    // leaves intact.
    std::function<void()> callback = std::move(callback_);
    callback_ = nullptr;
    entryObject_ = nullptr;
    holds_ = 0;
    if (callback)
        callback();
}

}  // namespace game
