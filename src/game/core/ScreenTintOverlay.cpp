/*
 * Holds a colour and fades it by the clock, with no per-frame update: FadeTo stores two end
 * colours, a start time and a length, and GetColor blends them when asked. While no fade is marked
 * as running, the stored shown colour is the answer.
 */
#include "game/core/ScreenTintOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {
constexpr eng::Color kClearTint{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace

void ScreenTintOverlay::Prepare(bool resetColour) {
    if (resetColour)
        SetColors(kClearTint, kClearTint);
    gameObject()->SetActive(true);
}

void ScreenTintOverlay::FadeTo(const eng::Color& color, float seconds) {
    // Read before the target changes, because mid-fade GetColor still blends towards the old one.
    // Interrupting a 2 s fade from alpha 0 to 1 after 0.5 s starts the new one at alpha 0.25.
    from_ = GetColor();
    to_ = color;
    if (seconds <= 0.0f) {
        Apply();
        return;
    }
    fadeStart_ = eng::Time::timeAsDouble();
    fadeSeconds_ = seconds;
    fading_ = true;
}

void ScreenTintOverlay::SetColors(const eng::Color& from, const eng::Color& to) {
    from_ = from;
    to_ = to;
    shown_ = from;
    fading_ = false;
}

void ScreenTintOverlay::Apply() {
    shown_ = to_;
    from_ = to_;
    fading_ = false;
}

void ScreenTintOverlay::Release(bool keepActive) {
    SetColors(kClearTint, kClearTint);
    if (!keepActive)
        gameObject()->SetActive(false);
}

eng::Color ScreenTintOverlay::GetColor() const {
    if (!fading_)
        return shown_;
    const double t = (eng::Time::timeAsDouble() - fadeStart_) / fadeSeconds_;
    return t >= 1.0 ? to_ : eng::Color::Lerp(from_, to_, static_cast<float>(t));
}

bool ScreenTintOverlay::IsFading() const {
    // Running out of time does not lower the flag, so the clock must be compared too.
    return fading_ && eng::Time::timeAsDouble() - fadeStart_ < fadeSeconds_;
}

}  // namespace game
