#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "game/field/map/LayerCollisionShapes.h"
#include "game/field/map/MapCollisionShapes.h"

namespace game {

struct MapDocument;
struct MapLayerRecord;
struct MapRect;

// The collision geometry of a map's collision part. A layer's cells over a cell rectangle are copied into a
// grid with a one-cell border (copied from the opposite edge on a looping axis, a whole block otherwise);
// cells of equal kind are grouped into regions (runs of a row merged across by the kind's MergeAcross,
// continued into the next row by MergeDown at the DownShift column of `FieldConstants`); each region is
// traced as a closed outline and the runs give a triangle mesh. A grid of W x H cells is centred on the
// world origin, 16 units a cell, y upwards.
class CollisionShapeUtil {
public:
    CollisionShapeUtil() = delete;

    using KindList = std::vector<std::int32_t>;
    using OutlineList = std::vector<std::vector<eng::Vector2>>;
    using GroupList = std::vector<std::vector<std::int32_t>>;
    using LayerCallback =
        std::function<void(const KindList&, const OutlineList&, const GroupList&, const MapLayerRecord&)>;

    // For each layer in order: its bordered grid over the rectangle, its regions, then the callback (when
    // given). A layer the rectangle reaches outside of, or a cell outside the kinds 0 to 13, is a
    // FormatException naming the document and the layer.
    static void BuildLayerShapes(const MapDocument& map, std::int32_t loopKind, const MapRect& rect,
                                 const LayerCallback& callback);
    static std::vector<MapCollisionShapes> BuildShapeSets(const MapDocument& map, std::int32_t loopKind,
                                                          const MapRect& rect);
    static std::vector<LayerCollisionShapes> BuildNamedShapeSets(const MapDocument& map,
                                                                 std::int32_t loopKind, const MapRect& rect);

    // The layer's cells over the rectangle with the one-cell border, row-major, (width + 2) x (height + 2).
    static std::vector<std::int32_t> BuildBorderedGrid(const MapDocument& map, const MapLayerRecord& layer,
                                                       std::int32_t loopKind, const MapRect& rect);
    // Appends one kind, outline and group per region of the grid. A kind above 13 (or below 0) is an
    // IndexOutOfRangeException.
    static void FindRegions(const std::vector<std::int32_t>& grid, std::int32_t width, std::int32_t height,
                            KindList& kinds, OutlineList& outlines, GroupList& groups);
    // One shape per run of each group (quads as two triangles, triangles for the corner kinds).
    static void BuildRunMesh(std::int32_t width, std::int32_t height, const KindList& kinds,
                             const GroupList& groups, std::vector<eng::Vector3>& vertices,
                             std::vector<std::int32_t>& indices);
    static void BuildRunMeshForRect(const KindList& kinds, const GroupList& groups, const MapRect& rect,
                                    std::vector<eng::Vector3>& vertices, std::vector<std::int32_t>& indices);
    static void BuildGridMesh(const std::vector<std::int32_t>& grid, std::int32_t width, std::int32_t height,
                              std::vector<eng::Vector3>& vertices, std::vector<std::int32_t>& indices);
};

}  // namespace game
