/*
 * Turns collision cells into closed outlines and a triangle mesh. BuildBorderedGrid copies a layer
 * with its border, FindRegions cuts the grid into groups of cell indices and traces one outline
 * per group, and BuildRunMesh splits such groups into rows again to make triangles.
 * BuildLayerShapes runs the first two steps for each layer and passes the results to a callback,
 * through which both shape-set builders collect theirs. Group indices count over the grid given to
 * FindRegions, so the mesh step needs that same width and height. Nothing is kept between calls.
 */
#include "game/field/map/CollisionShapeUtil.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/math/Rect.h"
#include "game/core/mapfile/MapDocument.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/MapRect.h"
#include "game/field/util/CellShapeUtil.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/util/FlagPairUtil.h"

namespace game {

namespace {

constexpr float kCollisionCellSize = 16.0f;

// The edges of a cell's shape in world units for a grid of W x H cells centred on the origin.
struct CollisionCellFrame {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The part of the cell that the kind fills, in fractions of a cell measured from its top left
    // corner.
    eng::Rect shape;

    // Half the grid's extent, 8 units being half a cell: a grid 3 cells wide starts at x = -24 and
    // ends at 24.
    float OriginX() const { return static_cast<float>(-width) * 8.0f; }
    float OriginY() const { return static_cast<float>(height) * 8.0f; }
    std::int32_t Col(std::int32_t cell) const { return cell % width; }
    std::int32_t Row(std::int32_t cell) const { return cell / width; }
    // Left and Right take a cell index, while Top and Bottom take a row number; both are plain
    // integers, so the compiler won't catch a mix-up.
    float Left(std::int32_t cell) const {
        return (static_cast<float>(Col(cell)) + shape.x) * kCollisionCellSize + OriginX();
    }
    float Right(std::int32_t cell) const {
        return (static_cast<float>(Col(cell)) + shape.x + shape.width) * kCollisionCellSize + OriginX();
    }
    // Rows count downwards and world y upwards, hence the minus. In a grid 3 rows high, row 1 of a
    // shape with y = 0 and height 1 has its top at -16 + 24 = 8 and its bottom at -32 + 24 = -8.
    float Top(std::int32_t row) const {
        return -(static_cast<float>(row) + shape.y) * kCollisionCellSize + OriginY();
    }
    float Bottom(std::int32_t row) const {
        return -(static_cast<float>(row) + shape.y + shape.height) * kCollisionCellSize + OriginY();
    }
};

// A run of a group: its first and final cell, in one row.
struct CollisionRun {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// Relies on the order FindRegions gives a group: rows from top to bottom, cells in a row side by
// side from left to right. With width 5, the group 6, 7, 11 becomes the runs 6 to 7 (row 1) and 11
// to 11 (row 2).
std::vector<CollisionRun> CollisionRunsOf(const std::vector<std::int32_t>& group, std::int32_t width) {
    std::vector<CollisionRun> runs;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (runs.empty() || group[i] / width > runs.back().first / width)
            runs.push_back(CollisionRun{group[i], group[i]});
        else
            runs.back().last = group[i];
    }
    return runs;
}

// Checks a kind before it indexes the per-kind tables of FieldConstants.
std::size_t CollisionKindIndex(std::int32_t kind) {
    if (kind < 0 || kind >= FieldConstants::kCellKindCount)
        throw eng::IndexOutOfRangeException(
            fmt::format("CollisionShapeUtil: the collision kind {} is outside 0 to 13", kind));
    return static_cast<std::size_t>(kind);
}

// Adds a point of the outline's side at x: when the previous point lies on the same vertical line it is
// dropped instead, so a straight side keeps only its ends.
void CollisionOutlineStep(std::vector<eng::Vector2>& outline, float x, float currentY) {
    // The exact float comparison works because edges in the same column come from the same
    // calculation and so give the same value.
    if (outline.back().x != x)
        outline.emplace_back(x, currentY);
    else
        outline.pop_back();
}

// Walks clockwise from the top left corner: down the right edges of the runs, across the bottom,
// then up the left edges. The final point repeats the first, which closes the outline. A full cell
// in the middle of a 3 x 3 grid gives (-8, 8), (8, 8), (8, -8), (-8, -8), (-8, 8). The group must
// not be empty.
std::vector<eng::Vector2> TraceCollisionOutline(const std::vector<std::int32_t>& group, std::int32_t width,
                                                std::int32_t height, std::int32_t kind) {
    const CollisionCellFrame frame{width, height, CellShapeUtil::GetCellRect(kind)};
    const std::vector<CollisionRun> runs = CollisionRunsOf(group, width);
    std::vector<eng::Vector2> outline;
    const std::int32_t firstRow = frame.Row(runs.front().first);
    outline.emplace_back(frame.Left(runs.front().first), frame.Top(firstRow));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::int32_t row = frame.Row(runs[i].first);
        // Where the right edge shifts between two rows, the ledge lies at the bottom of the upper
        // run.
        const float currentY = i == 0 ? frame.Top(row) : frame.Bottom(frame.Row(runs[i - 1].first));
        const float x = frame.Right(runs[i].last);
        CollisionOutlineStep(outline, x, currentY);
        outline.emplace_back(x, frame.Bottom(row));
    }
    const CollisionRun& final = runs.back();
    const std::int32_t finalRow = frame.Row(final.first);
    outline.emplace_back(frame.Left(final.first), frame.Bottom(finalRow));
    outline.emplace_back(frame.Left(final.first), frame.Top(finalRow));
    // Starts at the run above the final one, whose left side is already drawn; with a single run
    // the body is skipped. On this side a ledge lies at the top of the lower run.
    for (std::size_t i = runs.size() - 1; i-- > 0;) {
        const std::int32_t row = frame.Row(runs[i].first);
        const float x = frame.Left(runs[i].first);
        CollisionOutlineStep(outline, x, frame.Top(frame.Row(runs[i + 1].first)));
        outline.emplace_back(x, frame.Top(row));
    }
    return outline;
}

// Expects the corners as top left, top right, bottom left, bottom right. The two triangles share
// the edge b to c and both wind clockwise with y upwards; another corner order would flip or cross
// them.
void AddCollisionQuad(std::vector<eng::Vector3>& vertices, std::vector<std::int32_t>& indices,
                      const eng::Vector2& a, const eng::Vector2& b, const eng::Vector2& c,
                      const eng::Vector2& d) {
    // Indices are relative to the vertices already present: a second quad, starting at 4, adds 4,
    // 5, 6, 6, 5, 7.
    const auto n = static_cast<std::int32_t>(vertices.size());
    for (const eng::Vector2& p : {a, b, c, d})
        vertices.emplace_back(p.x, p.y, 0.0f);
    for (std::int32_t offset : {0, 1, 2, 2, 1, 3})
        indices.push_back(n + offset);
}

void AddCollisionTriangle(std::vector<eng::Vector3>& vertices, std::vector<std::int32_t>& indices,
                          const eng::Vector2& a, const eng::Vector2& b, const eng::Vector2& c) {
    const auto n = static_cast<std::int32_t>(vertices.size());
    for (const eng::Vector2& p : {a, b, c})
        vertices.emplace_back(p.x, p.y, 0.0f);
    for (std::int32_t offset : {0, 1, 2})
        indices.push_back(n + offset);
}

// The run's box for the shape of `kind`.
struct CollisionRunBox {
    float left, right, top, bottom;
};

// Only the final cell adds the shape's own width, the cells before it count in full. A run of 3
// cells with a shape 0.5 wide is (2 + 0.5) * 16 = 40 units long.
CollisionRunBox CollisionRunBoxOf(const CollisionRun& run, std::int32_t width, std::int32_t height,
                                  std::int32_t kind) {
    const CollisionCellFrame frame{width, height, CellShapeUtil::GetCellRect(kind)};
    const std::int32_t row = frame.Row(run.first);
    return CollisionRunBox{
        frame.Left(run.first),
        frame.Left(run.first) + (run.last - run.first + frame.shape.width) * kCollisionCellSize,
        frame.Top(row), frame.Bottom(row)};
}

void AddCollisionRunShape(std::vector<eng::Vector3>& vertices, std::vector<std::int32_t>& indices,
                          const CollisionRun& run, std::int32_t width, std::int32_t height,
                          std::int32_t kind) {
    // Takes the box of another kind's shape over the same run, so that kinds 6 and 7 can be put
    // together from two simpler shapes.
    auto quadOf = [&](std::int32_t shapeKind) {
        const CollisionRunBox b = CollisionRunBoxOf(run, width, height, shapeKind);
        AddCollisionQuad(vertices, indices, {b.left, b.top}, {b.right, b.top}, {b.left, b.bottom},
                         {b.right, b.bottom});
    };
    const CollisionRunBox b = CollisionRunBoxOf(run, width, height, kind);
    // 15.5 units, half a unit less than a cell.
    constexpr float kSlant = 31.0f / 32.0f * kCollisionCellSize;
    switch (kind) {
        case 6:
            quadOf(2);
            quadOf(4);
            break;
        case 7:
            quadOf(5);
            quadOf(3);
            break;
        // Kinds 8 to 11 are right triangles that leave out one corner of the box: top left, top
        // right, bottom right and bottom left in turn. The triangle spans the whole run, and its
        // corners are listed clockwise like those of the quads.
        case 8:
            AddCollisionTriangle(vertices, indices, {b.right, b.top}, {b.right, b.bottom},
                                 {b.left, b.bottom});
            break;
        case 9:
            AddCollisionTriangle(vertices, indices, {b.left, b.top}, {b.right, b.bottom}, {b.left, b.bottom});
            break;
        case 10:
            AddCollisionTriangle(vertices, indices, {b.left, b.top}, {b.right, b.top}, {b.left, b.bottom});
            break;
        case 11:
            AddCollisionTriangle(vertices, indices, {b.left, b.top}, {b.right, b.top}, {b.right, b.bottom});
            break;
        // Kinds 12 and 13 are slanted strips leaning opposite ways. In a box from 0 to 16, kind 12
        // covers 15.5 to 16 at the top and 0 to 0.5 at the bottom; kind 13 is its mirror image.
        case 12:
            AddCollisionQuad(vertices, indices, {b.left + kSlant, b.top}, {b.right, b.top},
                             {b.left, b.bottom}, {b.right - kSlant, b.bottom});
            break;
        case 13:
            AddCollisionQuad(vertices, indices, {b.left, b.top}, {b.right - kSlant, b.top},
                             {b.left + kSlant, b.bottom}, {b.right, b.bottom});
            break;
        default:
            quadOf(kind);
            break;
    }
}

}  // namespace

std::vector<std::int32_t> CollisionShapeUtil::BuildBorderedGrid(const MapDocument& map,
                                                                const MapLayerRecord& layer,
                                                                std::int32_t loopKind, const MapRect& rect) {
    const std::int32_t w = rect.width;
    const std::int32_t h = rect.height;
    const std::int64_t lw = layer.width;
    const auto cellCount = static_cast<std::int64_t>(layer.data.size());
    // The rows are checked against the number of cells actually present, so short data is caught
    // before it is indexed. With a layer 10 wide holding 80 cells, a rectangle at y = 3 may be 5
    // high (8 * 10 = 80), but a height of 6 needs 90 and throws.
    if (w < 0 || h < 0 || rect.x < 0 || rect.y < 0 || rect.x + w > lw ||
        (static_cast<std::int64_t>(rect.y) + h) * lw > cellCount)
        throw eng::FormatException(fmt::format(
            "CollisionShapeUtil: the cell rectangle ({}, {}, {}, {}) reaches outside the collision layer "
            "'{}' "
            "({} x {} cells) of map '{}'",
            rect.x, rect.y, w, h, layer.name, layer.width, lw > 0 ? cellCount / lw : 0, map.name));
    bool loopX = false;
    bool loopY = false;
    FlagPairUtil::FromType(loopKind, loopX, loopY);
    const std::int32_t gw = w + 2;
    const std::int32_t gh = h + 2;
    std::vector<std::int32_t> grid(static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh), 0);
    auto at = [&](std::int32_t col, std::int32_t row) -> std::int32_t& {
        return grid[static_cast<std::size_t>(row) * static_cast<std::size_t>(gw) +
                    static_cast<std::size_t>(col)];
    };
    for (std::int32_t j = 0; j < h; ++j)
        for (std::int32_t i = 0; i < w; ++i) {
            const std::int32_t value = layer.data[static_cast<std::size_t>(
                (static_cast<std::int64_t>(rect.y) + j) * lw + rect.x + i)];
            if (value < 0 || value >= FieldConstants::kCellKindCount)
                throw eng::FormatException(fmt::format(
                    "CollisionShapeUtil: the cell ({}, {}) of the collision layer '{}' of map '{}' holds {}, "
                    "which is not a collision kind (0 to 13)",
                    rect.x + i, rect.y + j, layer.name, map.name, value));
            // Shifted by one in both directions to leave room for the border.
            at(i + 1, j + 1) = value;
        }
    // On a looping axis the border repeats the opposite edge of the rectangle, not of the layer,
    // so regions at the seam are cut as if the neighbouring copy were there.
    for (std::int32_t r = 0; r < gh; ++r) {
        at(0, r) = loopX ? at(w, r) : 1;
        at(w + 1, r) = loopX ? at(1, r) : 1;
    }
    // Runs over the full width, so the corners are filled from the border columns set just before.
    // With both axes looping, corner (0, 0) gets the value of (w, h), the diagonally opposite
    // cell.
    for (std::int32_t c = 0; c < gw; ++c) {
        at(c, 0) = loopY ? at(c, h) : 1;
        at(c, h + 1) = loopY ? at(c, 1) : 1;
    }
    return grid;
}

void CollisionShapeUtil::BuildLayerShapes(const MapDocument& map, std::int32_t loopKind, const MapRect& rect,
                                          const LayerCallback& callback) {
    for (const MapLayerRecord& layer : map.layers) {
        const std::vector<std::int32_t> grid = BuildBorderedGrid(map, layer, loopKind, rect);
        // Fresh lists for each layer, because FindRegions appends to what it is given. The layer
        // is read and checked even when there is no callback.
        KindList kinds;
        OutlineList outlines;
        GroupList groups;
        FindRegions(grid, rect.width + 2, rect.height + 2, kinds, outlines, groups);
        if (callback)
            callback(kinds, outlines, groups, layer);
    }
}

std::vector<MapCollisionShapes> CollisionShapeUtil::BuildShapeSets(const MapDocument& map,
                                                                   std::int32_t loopKind,
                                                                   const MapRect& rect) {
    std::vector<MapCollisionShapes> sets;
    BuildLayerShapes(
        map, loopKind, rect,
        [&sets](const KindList& kinds, const OutlineList& outlines, const GroupList&,
                const MapLayerRecord& layer) {
            // Kinds and outlines are copied, since the lists end with the callback; the groups are
            // not kept. A layer without regions still gets an entry, so the sets match the map's
            // layers one to one.
            sets.push_back(MapCollisionShapes{kinds, outlines, MapCollisionShapes::kShapeSet, layer.id});
        });
    return sets;
}

std::vector<LayerCollisionShapes> CollisionShapeUtil::BuildNamedShapeSets(const MapDocument& map,
                                                                          std::int32_t loopKind,
                                                                          const MapRect& rect) {
    std::vector<LayerCollisionShapes> sets;
    BuildLayerShapes(map, loopKind, rect,
                     [&sets](const KindList& kinds, const OutlineList& outlines, const GroupList&,
                             const MapLayerRecord& layer) {
                         // Here a set is tied to its layer by name and by the sorting layer looked
                         // up from that name, instead of by the layer's id.
                         sets.push_back(LayerCollisionShapes{
                             kinds, outlines, SortingLayerUtil::NameToLayer(layer.name), layer.name});
                     });
    return sets;
}

void CollisionShapeUtil::FindRegions(const std::vector<std::int32_t>& grid, std::int32_t width,
                                     std::int32_t height, KindList& kinds, OutlineList& outlines,
                                     GroupList& groups) {
    const auto cellCount = static_cast<std::int32_t>(grid.size());
    if (width <= 0 || height <= 0 || cellCount == 0)
        return;
    // Cells are set to 0 in this copy as they are taken, which keeps a cell out of two groups and
    // lets the search end; the grid itself keeps its kinds for the tracing below.
    std::vector<std::int32_t> work = grid;
    // The lists may already hold regions from an earlier call; only those added from here on are
    // traced.
    const std::size_t firstGroup = groups.size();
    // Every cell before the previous region's first cell is free by then, so the scan resumes there.
    std::int32_t scanFrom = 0;
    for (;;) {
        std::int32_t start = -1;
        for (std::int32_t i = scanFrom; i < cellCount; ++i)
            if (work[static_cast<std::size_t>(i)] > 0) {
                start = i;
                break;
            }
        if (start < 0)
            break;
        scanFrom = start;
        const std::int32_t kind = work[static_cast<std::size_t>(start)];
        const std::size_t k = CollisionKindIndex(kind);
        const bool across = FieldConstants::MergeAcross()[k];
        const bool down = FieldConstants::MergeDown()[k];
        const std::int32_t shift = FieldConstants::DownShift()[k];
        std::vector<std::int32_t> group;
        std::int32_t cell = start;
        // Each pass takes one run, then goes on from the leftmost cell that continues it below. A
        // run only grows to the right: with width 6, shift 0 and merging both ways, cells 1, 2 and
        // 6 to 9 of one kind give the group 1, 2, 7, 8, 9, and cell 6 becomes a region of its own.
        for (;;) {
            const std::int32_t row = cell / width;
            std::int32_t next = -1;
            for (std::int32_t c = cell;
                 c < cellCount && c / width == row && work[static_cast<std::size_t>(c)] == kind; ++c) {
                group.push_back(c);
                work[static_cast<std::size_t>(c)] = 0;
                if (down && next < 0) {
                    const std::int32_t g = c + width + shift;
                    // The row test rejects a shift that leaves the side of the grid. With width 5
                    // and shift -1, cell 8 leads to 12 in row 2, but cell 5 leads to 9, which is
                    // still in row 1.
                    if (g >= 0 && g < cellCount && g / width == row + 1 &&
                        work[static_cast<std::size_t>(g)] == kind)
                        next = g;
                }
                // Kinds that don't merge across give one cell per row, so their regions are at
                // most a column or a diagonal.
                if (!across)
                    break;
            }
            if (next < 0)
                break;
            cell = next;
        }
        groups.push_back(std::move(group));
    }
    for (std::size_t i = firstGroup; i < groups.size(); ++i) {
        // Read from the untouched grid, as the working copy holds 0 here by now. Kinds, outlines
        // and groups grow in step, one entry each per region.
        const std::int32_t kind = grid[static_cast<std::size_t>(groups[i].front())];
        outlines.push_back(TraceCollisionOutline(groups[i], width, height, kind));
        kinds.push_back(kind);
    }
}

// Replaces the contents of both output lists, unlike FindRegions, which appends. Kinds and groups
// are paired by index, and extra entries in the longer list are ignored.
void CollisionShapeUtil::BuildRunMesh(std::int32_t width, std::int32_t height, const KindList& kinds,
                                      const GroupList& groups, std::vector<eng::Vector3>& vertices,
                                      std::vector<std::int32_t>& indices) {
    vertices.clear();
    indices.clear();
    for (std::size_t i = 0; i < groups.size() && i < kinds.size(); ++i)
        for (const CollisionRun& run : CollisionRunsOf(groups[i], width))
            AddCollisionRunShape(vertices, indices, run, width, height, kinds[i]);
}

void CollisionShapeUtil::BuildRunMeshForRect(const KindList& kinds, const GroupList& groups,
                                             const MapRect& rect, std::vector<eng::Vector3>& vertices,
                                             std::vector<std::int32_t>& indices) {
    // The groups come from the bordered grid, hence the 2 extra cells each way. For a rectangle of
    // 10 x 8 the grid is 12 x 10, and cell 13 (column 1, row 1) is the rectangle's first cell. The
    // border is even on all sides, so the centre stays put.
    BuildRunMesh(rect.width + 2, rect.height + 2, kinds, groups, vertices, indices);
}

void CollisionShapeUtil::BuildGridMesh(const std::vector<std::int32_t>& grid, std::int32_t width,
                                       std::int32_t height, std::vector<eng::Vector3>& vertices,
                                       std::vector<std::int32_t>& indices) {
    KindList kinds;
    OutlineList outlines;
    GroupList groups;
    // The mesh uses only the kinds and groups; the outlines are dropped on return. An empty grid
    // leaves both output lists empty.
    FindRegions(grid, width, height, kinds, outlines, groups);
    BuildRunMesh(width, height, kinds, groups, vertices, indices);
}

}  // namespace game
