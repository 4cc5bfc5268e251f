/*
 * Turns a map object's outline into a dense list of world points. Setup picks the outline and
 * calls Rebuild, which works from the stored outline alone, so a route can move to another origin
 * without its settings.
 */
#include "game/field/render/RouteData.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace game {

void RouteData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    anchorId = settings.anchorObjectId;
    isClosed = !settings.polygon.empty();
    vertices = isClosed ? settings.polygon : settings.polyline;
    Rebuild(origin);
}

void RouteData::Rebuild(const eng::Vector3& around) {
    points.clear();
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const eng::Vector2& v = vertices[i];
        points.push_back(eng::Vector3{around.x + v.x, around.y - v.y, around.z});
        // A closed route also joins its last vertex to vertex 0; a lone vertex has no edge.
        const bool hasNext = i + 1 < count || (isClosed && count > 1);
        if (!hasNext)
            continue;
        const eng::Vector2& next = vertices[(i + 1) % count];
        const float dx = next.x - v.x;
        const float dy = next.y - v.y;
        // The longer axis sets the steps: 48 by 16 pixels gives 3, so points are added at 1/3 and
        // 2/3. The negated test below also rejects NaN.
        const float steps = std::max(std::fabs(dx), std::fabs(dy)) * 0.0625f;
        // An edge longer than any map is broken data, not a route to fill.
        if (!(steps <= static_cast<float>(kMaxPointsPerEdge)))
            throw eng::ArgumentException(fmt::format(
                "The route of map object {} has an edge of {} tiles, longer than a map", id, steps));
        // Cut down, so 40 pixels (2.5) gives 2 steps of 20; below 2 nothing is added.
        const int n = static_cast<int>(steps);
        for (int k = 1; k < n; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(n);
            points.push_back(eng::Vector3{around.x + v.x + dx * f, around.y - (v.y + dy * f), around.z});
        }
    }
}

}  // namespace game
