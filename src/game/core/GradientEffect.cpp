/*
 * Recolours a graphic's vertices during its mesh rebuild. ModifyMesh pulls the triangles out, has
 * ModifyVertices tint them and writes them back. The first non-empty pass after OnEnable measures
 * the bounds that later passes reuse, so OnEnable marks them stale before asking for a rebuild.
 */
#include "game/core/GradientEffect.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/ListPool.h"
#include "game/core/PooledLists.h"

namespace game {

namespace {
// Where the value lies along the extent from its start; 0 on an axis with no extent, where it has none.
float GradientParameter(float value, float start, float extent) {
    return extent == 0.0f ? 0.0f : (value - start) / extent;
}
}  // namespace

void GradientEffect::ModifyMesh(eng::VertexHelper& vh) {
    if (!isActiveAndEnabled())
        return;
    // Every rebuild borrows its vertex list from the pool rather than allocating one.
    ListPool<eng::UIVertex>::List stream = PooledLists::Get<eng::UIVertex>();
    vh.GetUIVertexStream(*stream);
    ModifyVertices(*stream);
    // Without clearing, the tinted triangles would be added to the old ones.
    vh.Clear();
    vh.AddUIVertexTriangleStream(*stream);
    PooledLists::Release<eng::UIVertex>(std::move(stream));
}

void GradientEffect::ComputeBounds(const std::vector<eng::UIVertex>& vertices) {
    // Starts from an empty rectangle at the origin, so vertices with x from 10 to 30 give 0 to 30
    // and the leftmost lies a third of the way along.
    eng::Rect bounds;
    for (const eng::UIVertex& vertex : vertices) {
        bounds.set_xMax(std::max(bounds.xMax(), vertex.position.x));
        bounds.set_yMax(std::max(bounds.yMax(), vertex.position.y));
        bounds.set_xMin(std::min(bounds.xMin(), vertex.position.x));
        bounds.set_yMin(std::min(bounds.yMin(), vertex.position.y));
    }
    bounds_ = bounds;
}

void GradientEffect::ModifyVertices(std::vector<eng::UIVertex>& vertices) {
    if (!isActiveAndEnabled() || vertices.empty())
        return;
    // An empty list has already returned above, so it never fixes the bounds.
    if (!boundsReady_) {
        ComputeBounds(vertices);
        boundsReady_ = true;
    }
    for (eng::UIVertex& vertex : vertices) {
        const eng::Color v = eng::Color::Lerp(
            bottomColour_, topColour_, GradientParameter(vertex.position.y, bounds_.y, bounds_.height));
        const eng::Color h = eng::Color::Lerp(leftColour_, rightColour_,
                                              GradientParameter(vertex.position.x, bounds_.x, bounds_.width));
        // Multiplied, so the vertex's own colour still counts and a white gradient changes
        // nothing.
        vertex.color = vertex.color * v * h;
    }
}

void GradientEffect::OnEnable() {
    boundsReady_ = false;
    Refresh();
}

void GradientEffect::Refresh() {
    if (eng::Graphic* graphic = GetComponent<eng::Graphic>())
        graphic->SetVerticesDirty();
}

}  // namespace game
