/*
 * Tracks one press at a time: Begin fixes the start, Move measures from it, and End closes it.
 * Target and owner are optional, and the pressed state changes without them too.
 */
#include "game/field/setup/PressRelay.h"

namespace game {

void PressRelay::Register() {
    if (owner_)
        owner_->Add(this);
    start_ = eng::Vector3{};
    delta_ = eng::Vector3{};
    pressed_ = false;
}

void PressRelay::DropReferences() {
    owner_ = nullptr;
    target_ = nullptr;
}

void PressRelay::SetEnabled(bool value) {
    enabledFlag_ = value;
    if (owner_)
        owner_->set_enabled(value);
    if (!value)
        pressed_ = false;
}

void PressRelay::Begin(const eng::Vector3& position) {
    if (pressed_)
        return;
    start_ = position;
    if (target_ != nullptr)
        target_->OnBegin(position);
    pressed_ = true;
}

void PressRelay::Move(const eng::Vector3& position) {
    if (!pressed_)
        return;
    delta_ = position - start_;
    if (target_ != nullptr)
        target_->OnDrag(start_, delta_);
}

// Does not test pressed_, unlike Move, so the target hears of an end even after Cancel.
void PressRelay::End(const eng::Vector3& position) {
    if (target_ != nullptr)
        target_->OnEnd(position);
    start_ = eng::Vector3{};
    pressed_ = false;
}

}  // namespace game
