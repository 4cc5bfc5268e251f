#include "game/system/input/UiFader.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
// Written whenever the overlay is found transparent, so that a colour fade never leaves a tint behind.
constexpr eng::Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace

eng::CanvasRenderer& UiFader::Renderer() const {
    if (!canvasRenderer_)
        throw eng::NullReferenceException("UiFader has no canvas renderer; Init has not run");
    return *canvasRenderer_;
}

void UiFader::CrossFade(float duration, std::optional<eng::Color> color) {
    const eng::Color c = color.value_or(graphic->color());
    graphic->set_color(c);
    graphic->CrossFadeAlpha(0.0f, duration, false);
    rememberedColor_ = c;
}

void UiFader::CrossFadeToColor(float duration, std::optional<eng::Color> color) {
    const eng::Color c = color.value_or(eng::Color::black());
    graphic->set_color(c);
    graphic->CrossFadeAlpha(c.a, duration, false);
    rememberedColor_ = c;
    SetRaycastBlocking(true);
}

void UiFader::CrossFadeColor(const eng::Color& color, float duration) {
    rememberedColor_ = color;
    graphic->set_color(eng::Color::white());
    graphic->CrossFadeColor(color, duration, false, true);
}

bool UiFader::IsTransparent() const {
    return Renderer().GetAlpha() == 0.0f;
}

bool UiFader::IsAtTarget() const {
    return Renderer().GetAlpha() == graphic->color().a;
}

bool UiFader::IsFading() const {
    const float alpha = Renderer().GetAlpha();
    return alpha != 0.0f && alpha != graphic->color().a;
}

bool UiFader::IsRevealedAfterFade() const {
    return Renderer().GetAlpha() == 0.0f && graphic->color().a != 0.0f;
}

bool UiFader::IsAtRememberedColor() const {
    return Renderer().GetColor() == rememberedColor_;
}

void UiFader::FireCovered() {
    // Taken out before the call: the callback may arm the next one (and must not destroy itself running).
    std::function<void()> callback = std::move(onCovered);
    onCovered = nullptr;
    if (callback)
        callback();
}

void UiFader::FireRevealed() {
    std::function<void()> callback = std::move(onRevealed);
    onRevealed = nullptr;
    if (callback)
        callback();
}

void UiFader::SetRaycastBlocking(bool blocking) {
    if (eng::Graphic* g = graphic.get())
        g->set_raycastTarget(blocking);
}

void UiFader::Init() {
    canvasRenderer_ = graphic->canvasRenderer();
    if (startTransparent) {
        const eng::Color c = graphic->color();
        graphic->set_color(c);
        graphic->CrossFadeAlpha(0.0f, 0.0f, false);
    }
    rememberedColor_ = eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
    ownRect_ = dynamic_cast<eng::RectTransform*>(graphic->transform());
    eng::Transform* parent = graphic->transform()->parent();
    parentRect_ = parent != nullptr ? dynamic_cast<eng::RectTransform*>(parent) : nullptr;
}

void UiFader::Update() {
    // Before Init there is no overlay to watch (a start-up that failed early never gets that far); the
    // operations that need it still throw.
    if (!canvasRenderer_)
        return;
    // The overlay always covers its parent.
    if (eng::RectTransform* own = ownRect_.get())
        if (eng::RectTransform* parent = parentRect_.get())
            own->set_sizeDelta(parent->sizeDelta());

    eng::CanvasRenderer& renderer = Renderer();
    if (renderer.GetAlpha() == 0.0f) {
        // Reset before the callback, so that a cover the callback starts at once keeps its colour and its
        // click blocking.
        renderer.SetColor(kClearWhite);
        SetRaycastBlocking(false);
        FireRevealed();
    }
    if (renderer.GetAlpha() == 1.0f)
        FireCovered();
}

}  // namespace game
