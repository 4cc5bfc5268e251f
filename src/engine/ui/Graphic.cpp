#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GraphicTweenRunner.h"

namespace eng {

CanvasRenderer* Graphic::canvasRenderer() {
    if (CanvasRenderer* r = canvasRenderer_.get())
        return r;
    CanvasRenderer* r = GetComponent<CanvasRenderer>();
    if (r == nullptr)
        r = gameObject()->AddComponent<CanvasRenderer>();
    canvasRenderer_ = r;
    return r;
}

Color Graphic::displayedColor() {
    return color_ * canvasRenderer()->GetColor();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color{0.0f, 0.0f, 0.0f, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha) {
    CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha, true);
}

void Graphic::CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    if (!useRGB && !useAlpha)
        return;
    CanvasRenderer* renderer = canvasRenderer();
    GraphicTweenRunner& runner = GraphicTweenRunner::Current();
    const Color current = renderer->GetColor();
    const bool rgbThere =
        !useRGB || (current.r == targetColor.r && current.g == targetColor.g && current.b == targetColor.b);
    const bool alphaThere = !useAlpha || current.a == targetColor.a;
    if (rgbThere && alphaThere) {
        runner.Stop(this);
        return;
    }
    const auto channels = useRGB && useAlpha ? GraphicTweenRunner::Channels::All
                          : useRGB           ? GraphicTweenRunner::Channels::Rgb
                                             : GraphicTweenRunner::Channels::Alpha;
    runner.Start(this, renderer, targetColor, duration, ignoreTimeScale, channels);
}

}  // namespace eng
