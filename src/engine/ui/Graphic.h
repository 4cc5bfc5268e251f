#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace eng {

class CanvasRenderer;
class VertexHelper;

// Base of the drawable UI elements: a colour, whether it takes pointer hits, and the cross-fades of its
// canvas renderer.
class Graphic : public MonoBehaviour {
public:
    const Color& color() const { return color_; }
    virtual void set_color(const Color& value) { color_ = value; }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool value) { raycastTarget_ = value; }

    // The material it is drawn with; none draws with the UI's default material.
    Material* material() const { return material_.get(); }
    void set_material(Material* value) { material_ = value; }

    // The canvas renderer on this graphic's game object, added on first use as the engine requires one.
    CanvasRenderer* canvasRenderer();
    // What is shown: the graphic colour times the renderer colour.
    Color displayedColor();

    // Rebuilds what the graphic draws into the mesh builder (OnPopulateMesh), then lets every enabled mesh
    // modifier on its game object change it, in component order.
    void PopulateMesh(VertexHelper& vh);
    // Marks the mesh for a rebuild (a mesh modifier changed what it makes of it); PopulateMesh clears the
    // mark.
    void SetVerticesDirty() { verticesDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }

    // Fades the renderer alpha (its colour left as it is) from its current value to `alpha` over `duration`
    // seconds of scaled time (unscaled with ignoreTimeScale), linearly, ending exactly on the target. The
    // first step is taken in the call with this frame's delta time, one more in every later frame (see
    // GraphicTweenRunner). Any later fade of this graphic replaces a running one; a duration of 0 or less, or
    // a graphic whose game object is inactive, takes the target at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The same for the renderer colour; without useAlpha the alpha is left as it is.
    void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha);
    // With useRGB false only the alpha fades; with both false nothing happens.
    void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB);

protected:
    Graphic() = default;
    // The mesh of the graphic: by default the builder is cleared and given one quad over the graphic's
    // rectangle (its rect transform's; none without one) in the graphic colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    bool verticesDirty_ = false;
    Ref<CanvasRenderer> canvasRenderer_;
    Ref<Material> material_;
};

}  // namespace eng
