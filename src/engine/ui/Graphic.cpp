/*
 * Builds a graphic's mesh and fades its displayed colour. PopulateMesh lets OnPopulateMesh fill
 * the vertices and then hands them to the enabled mesh effects. The cross-fades leave color_ alone
 * and work on the canvas renderer's colour, through the tween runner; displayedColor multiplies
 * the two.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GraphicTweenRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

// Looks for an existing renderer before adding one, then caches it. Even a read of displayedColor
// can therefore add a component.
CanvasRenderer* Graphic::canvasRenderer() {
    if (CanvasRenderer* r = canvasRenderer_.get())
        return r;
    CanvasRenderer* r = GetComponent<CanvasRenderer>();
    if (r == nullptr)
        r = gameObject()->AddComponent<CanvasRenderer>();
    canvasRenderer_ = r;
    return r;
}

void Graphic::PopulateMesh(VertexHelper& vh) {
    // Cleared before filling, so a mark set while the mesh is being filled is not lost.
    verticesDirty_ = false;
    OnPopulateMesh(vh);
    for (BaseMeshEffect* effect : gameObject()->GetComponents<BaseMeshEffect>())
        if (effect->enabled())
            effect->ModifyMesh(vh);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    // Clearing comes before the rectangle check, so a graphic without a RectTransform ends with an
    // empty mesh and not with old vertices.
    vh.Clear();
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (rt == nullptr)
        return;
    const Rect r = rt->rect();
    const float x0 = r.x;
    const float y0 = r.y;
    const float x1 = r.x + r.width;
    const float y1 = r.y + r.height;
    vh.AddVert(Vector3{x0, y0, 0.0f}, color_, Vector2{0.0f, 0.0f});
    vh.AddVert(Vector3{x0, y1, 0.0f}, color_, Vector2{0.0f, 1.0f});
    vh.AddVert(Vector3{x1, y1, 0.0f}, color_, Vector2{1.0f, 1.0f});
    vh.AddVert(Vector3{x1, y0, 0.0f}, color_, Vector2{1.0f, 0.0f});
    // Both triangles share the diagonal from corner 0 to corner 2 and run the same way round, so
    // the quad faces one side.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Color Graphic::displayedColor() {
    return color_ * canvasRenderer()->GetColor();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The zero RGB values are never applied, because useRGB is false.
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
    // A channel group that is not being faded counts as already there, so only the requested ones
    // are compared.
    const bool rgbThere =
        !useRGB || (current.r == targetColor.r && current.g == targetColor.g && current.b == targetColor.b);
    const bool alphaThere = !useAlpha || current.a == targetColor.a;
    if (rgbThere && alphaThere) {
        // An earlier fade may still be running. If alpha is 1 and a fade to 0 has just started, a
        // request for 1 must stop it or the graphic would still vanish.
        runner.Stop(this);
        return;
    }
    const auto channels = useRGB && useAlpha ? GraphicTweenRunner::Channels::All
                          : useRGB           ? GraphicTweenRunner::Channels::Rgb
                                             : GraphicTweenRunner::Channels::Alpha;
    runner.Start(this, renderer, targetColor, duration, ignoreTimeScale, channels);
}

}  // namespace eng
