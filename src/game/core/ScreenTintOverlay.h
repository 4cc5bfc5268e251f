#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

namespace game {

// The full-screen tint drawn over the picture: one colour, which fades from where it stands to another over
// a duration of scaled frame time. The fade is worked out from the clock whenever the colour is read, so an
// overlay whose object is inactive still finishes its fade and a waiting script never waits for ever. It
// starts clear (transparent black). Main thread only.
class ScreenTintOverlay : public eng::MonoBehaviour {
public:
    // Shows the overlay (activates its object); with resetColour it first goes clear, else it keeps its
    // colour.
    void Prepare(bool resetColour);
    // Fades from the colour it shows now to `color` over `seconds`; 0 or less sets it at once.
    void FadeTo(const eng::Color& color, float seconds);
    // Sets both ends at once and stops any fade; the colour shown is `to` once Apply has run.
    void SetColors(const eng::Color& from, const eng::Color& to);
    // Shows the `to` colour of SetColors (or the end of the fade) at once.
    void Apply();
    // The overlay goes clear; unless keepActive its object is deactivated as well.
    void Release(bool keepActive);

    // The colour shown now (mid-fade: between the two ends, linearly).
    eng::Color GetColor() const;
    const eng::Color& GetTargetColor() const { return to_; }
    bool IsFading() const;
    bool IsDone() const { return !IsFading(); }

private:
    eng::Color from_{0.0f, 0.0f, 0.0f, 0.0f};
    eng::Color to_{0.0f, 0.0f, 0.0f, 0.0f};
    eng::Color shown_{0.0f, 0.0f, 0.0f, 0.0f};
    double fadeStart_ = 0.0;
    double fadeSeconds_ = 0.0;
    bool fading_ = false;
};

}  // namespace game
