#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/VertexHelper.h"

namespace game {

// Tints the UI graphic on its game object with a vertical (bottom to top) and a horizontal (left to right)
// colour gradient over the graphic's own bounds, as the graphic's mesh is rebuilt. The bounds are those of
// the vertex positions together with the graphic's origin, computed on the first rebuild after the effect is
// enabled and kept until it is enabled again (a graphic that changes size meanwhile keeps the old ones). On
// an axis where the bounds have no extent the gradient takes its first colour (bottom, left). All four
// colours start white, which leaves the graphic as it is.
class GradientEffect : public eng::BaseMeshEffect {
public:
    GradientEffect() = default;

    const eng::Color& topColour() const { return topColour_; }
    void set_topColour(const eng::Color& value) { topColour_ = value; }
    const eng::Color& bottomColour() const { return bottomColour_; }
    void set_bottomColour(const eng::Color& value) { bottomColour_ = value; }
    const eng::Color& leftColour() const { return leftColour_; }
    void set_leftColour(const eng::Color& value) { leftColour_ = value; }
    const eng::Color& rightColour() const { return rightColour_; }
    void set_rightColour(const eng::Color& value) { rightColour_ = value; }

    // The graphic's triangles, one vertex list, tinted and written back as triangles of their own.
    void ModifyMesh(eng::VertexHelper& vh) override;
    void ModifyVertices(std::vector<eng::UIVertex>& vertices);
    void ComputeBounds(const std::vector<eng::UIVertex>& vertices);
    // The bounds are computed anew on the next rebuild, which is asked for.
    void OnEnable() override;
    // Asks the graphic on the game object to rebuild its mesh; nothing without one.
    void Refresh();

    bool boundsReady() const { return boundsReady_; }
    const eng::Rect& bounds() const { return bounds_; }

    std::string TypeName() const override { return "GradientEffect"; }

private:
    eng::Color topColour_ = eng::Color::white();
    eng::Color bottomColour_ = eng::Color::white();
    eng::Color leftColour_ = eng::Color::white();
    eng::Color rightColour_ = eng::Color::white();
    bool boundsReady_ = false;
    eng::Rect bounds_;
};

}  // namespace game
