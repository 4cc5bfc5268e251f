/*
 * Runs a linear colour fade on a two-state machine and reports colours through a callback.
 * StartFade stores the end points, Update drives Tick while the fading state is current, and
 * leaving that state runs Finish, which settles the colour on the target.
 */
#include "game/field/actors/ColorFade.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

ColorFade::ColorFade() : states_(std::make_unique<StateMachine<int>>()) {
    states_->AddState(kIdle);
    // The callbacks capture this, so the object must stay at its address; the header deletes
    // copying.
    states_->AddState(
        kFading, nullptr, [this] { Tick(); }, [this] { Finish(); });
    states_->ChangeState(kIdle);
}

ColorFade::~ColorFade() = default;

// Both leave the running state before they store their colours: leaving a fade settles it on its old
// target, which must not overwrite the colours just asked for.
void ColorFade::SetColor(const eng::Color& color) {
    if (states_ != nullptr)
        states_->ChangeState(kIdle);
    start_ = color;
    current_ = color;
    Report();
}

void ColorFade::StartFade(const eng::Color& from, const eng::Color& to, float duration) {
    if (states_ != nullptr)
        states_->ChangeState(kFading);
    duration_ = duration;
    elapsed_ = 0.0f;
    start_ = from;
    target_ = to;
    current_ = from;
    Report();
}

bool ColorFade::IsIdle() const {
    return states_ == nullptr || states_->CurrentKey() == kIdle;
}

void ColorFade::Update() {
    if (states_ != nullptr)
        states_->Update();
}

void ColorFade::Dispose() {
    // Without the machine IsIdle answers true and Update does nothing, so both can still be called
    // after disposal.
    states_ = nullptr;
    onChange_ = nullptr;
}

void ColorFade::Tick() {
    elapsed_ += eng::Time::deltaTime();
    // A duration of 0 skips the division and goes straight to 1. With 2 seconds and 0.5 elapsed, t
    // is 0.25.
    const float t = duration_ > 0.0f ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    current_ = eng::Color(start_.r + (target_.r - start_.r) * t, start_.g + (target_.g - start_.g) * t,
                          start_.b + (target_.b - start_.b) * t, start_.a + (target_.a - start_.a) * t);
    // Leaving the state runs Finish, so it must come before Report: the last colour reported is
    // then exactly the target.
    if (elapsed_ >= duration_)
        states_->ChangeState(kIdle);
    Report();
}

void ColorFade::Finish() {
    current_ = target_;
    start_ = target_;
}

void ColorFade::Report() const {
    if (onChange_)
        onChange_(current_);
}

}  // namespace game
