#pragma once

#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The full-screen colour overlay of screen transitions. It covers the screen with a colour (opaque black by
// default) and uncovers it, each over a duration in seconds of scaled time, and calls a one-shot callback in
// the first update after the overlay has become fully opaque (on covered) or fully transparent (on
// revealed). While it covers the screen it swallows clicks.
//
// The fades animate the canvas renderer's alpha; the graphic colour is the fade colour. All alpha tests are
// exact comparisons with 0 and 1: the engine's fades end exactly on their target.
class UiFader : public MonoSingleton<UiFader> {
public:
    // Scene settings.
    bool startTransparent = false;
    eng::Ref<eng::Graphic> graphic;

    // One-shot callbacks: arm the one of the direction you fade before starting the fade.
    std::function<void()> onCovered;
    std::function<void()> onRevealed;

    // Reveal: the overlay takes the colour (else keeps its own) and its alpha fades to 0. Clicks stay blocked
    // until the overlay is found transparent.
    void CrossFade(float duration, std::optional<eng::Color> color = std::nullopt);
    void SetColorAndFadeAlpha(float duration, const eng::Color& color) { CrossFade(duration, color); }
    // Cover: the overlay takes the colour (else opaque black) and its alpha fades to the colour's alpha;
    // clicks are blocked.
    void CrossFadeToColor(float duration, std::optional<eng::Color> color = std::nullopt);
    void SetColorAndFade(float duration, const eng::Color& color) { CrossFadeToColor(duration, color); }
    // Fades the renderer colour, alpha included, to the colour (the graphic turned opaque white).
    void CrossFadeColor(const eng::Color& color, float duration);

    // Renderer alpha 0.
    bool IsTransparent() const;
    // The cover has finished: the renderer alpha equals the graphic colour's alpha.
    bool IsAtTarget() const;
    // A fade is running: neither transparent nor at the cover's target.
    bool IsFading() const;
    // The screen is visible again after a fade: transparent, with a fade colour that is not itself clear.
    bool IsRevealedAfterFade() const;
    bool IsAtRememberedColor() const;
    const eng::Color& rememberedColor() const { return rememberedColor_; }

    void FireCovered();
    void FireRevealed();
    void SetRaycastBlocking(bool blocking);

    // Takes the graphic's canvas renderer and rects; called once by the start-up controller.
    void Init();
    void Update() override;

private:
    eng::CanvasRenderer& Renderer() const;

    eng::Ref<eng::CanvasRenderer> canvasRenderer_;
    eng::Ref<eng::RectTransform> ownRect_;
    eng::Ref<eng::RectTransform> parentRect_;
    eng::Color rememberedColor_{};
};

}  // namespace game
