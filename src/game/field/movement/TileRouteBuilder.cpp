/*
 * Finds routes between tiles and returns them as world positions. The grid search numbers the
 * tiles of a window outwards from the goal until the start has a number, then follows the falling
 * numbers from the start to the goal. The straight variant steps along x and then y and never
 * reads the grids. The component entry points derive the start tile from a transform and a layer
 * and run the search with walls off.
 */
#include "game/field/movement/TileRouteBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/log/Log.h"
#include "game/field/movement/RouteNode.h"
#include "game/field/movement/RouteSearchException.h"

namespace game {

namespace {

struct Direction {
    std::int32_t dx, dy, dl;
};

// The ten directions in bit order (bit = 1 << index): up, left, right, down, up-left, up-right, down-left,
// down-right, one floor up, one floor down.
constexpr std::array<Direction, 10> kDirections{{{0, -1, 0},
                                                 {-1, 0, 0},
                                                 {1, 0, 0},
                                                 {0, 1, 0},
                                                 {-1, -1, 0},
                                                 {1, -1, 0},
                                                 {-1, 1, 0},
                                                 {1, 1, 0},
                                                 {0, 0, 1},
                                                 {0, 0, -1}}};
// The opposite of each planar direction, by index.
constexpr std::array<int, 8> kOpposite{3, 2, 1, 0, 7, 6, 5, 4};
// The read-back order: up, right, down, left, up-right, down-right, down-left, up-left, floor up, floor down.
constexpr std::array<int, 10> kReadBackOrder{0, 2, 3, 1, 5, 7, 6, 4, 8, 9};

// The search window's cells: -1 is blocked, 0 is not reached yet, and a positive number is the
// wave that reached the cell, 1 being the goal. A number n therefore means n - 1 steps to the
// goal.
class WaveGrid {
public:
    WaveGrid(int floors, int w, int h)
        : floors_(floors), w_(w), h_(h), cells_(static_cast<std::size_t>(floors * w * h), 0) {}
    bool Inside(int l, int x, int y) const {
        return l >= 0 && l < floors_ && x >= 0 && x < w_ && y >= 0 && y < h_;
    }
    // Not range-checked: y = h would quietly address the cell at x + 1, y = 0, so Inside has to
    // hold first.
    std::int32_t& At(int l, int x, int y) { return cells_[static_cast<std::size_t>(Index(l, x, y))]; }
    // The cell's index, which grows in scan order: floor, then x, then y.
    std::int32_t Index(int l, int x, int y) const { return (l * w_ + x) * h_ + y; }
    // Undoes Index. With w = h = 64, floor 1, x 2, y 3 is (64 + 2) * 64 + 3 = 4227, which gives
    // back y = 3, x = 66 % 64 = 2 and l = 1.
    void Decode(std::int32_t index, int& l, int& x, int& y) const {
        y = index % h_;
        x = (index / h_) % w_;
        l = index / (h_ * w_);
    }

private:
    int floors_, w_, h_;
    std::vector<std::int32_t> cells_;
};

std::string Text(const eng::Vector3& v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

}  // namespace

// Three coordinate systems are in play: map tiles in start and goal, grid tiles (map tile plus
// loop span) and window tiles (grid tile less ox, oy). The grids are read in grid tiles and the
// wave in window tiles; the route returns to map tiles before it becomes world positions.
std::vector<eng::Vector3> TileRouteBuilder::BuildRoute(const FieldMapServices& map, const eng::Vector3& start,
                                                       const eng::Vector3& goal, bool useGrid) {
    std::vector<eng::Vector3> output;
    if (start == goal)
        return output;

    const std::vector<RouteGrid> grids = map.GetRouteGrids(start, goal);
    if (grids.empty())
        throw RouteSearchException("TileRouteBuilder: the map has no route grids");
    const int floors = static_cast<int>(grids.size());
    const int len0 = grids[0].width;
    const int len1 = grids[0].height;
    const int w = std::min(len0, kWindow);
    const int h = std::min(len1, kWindow);

    // The loop size in tiles of 16 units. Map tiles lie this far into the grids: with a loop width
    // of 320, map tile 5 is grid column 25.
    const eng::Rect loop = map.GetLoopRect();
    const int loopW = static_cast<int>(loop.width / 16.0f);
    const int loopH = static_cast<int>(loop.height / 16.0f);

    // Centres the window on the start, then pushes it back inside the grid. With 100 columns, no
    // loop and start.x = 90, ox is first 58; as 58 + 64 exceeds 100 it becomes 36, and the start
    // sits at window column 54.
    int ox = std::max(loopW - w / 2 + static_cast<int>(start.x), 0);
    if (ox + w > len0)
        ox = len0 - w;
    int oy = std::max(loopH - h / 2 + static_cast<int>(start.y), 0);
    if (oy + h > len1)
        oy = len1 - h;

    const eng::Vector3 shiftedStart{start.x + static_cast<float>(loopW), start.y + static_cast<float>(loopH),
                                    start.z};
    const eng::Vector3 shiftedGoal{goal.x + static_cast<float>(loopW), goal.y + static_cast<float>(loopH),
                                   goal.z};
    const int sx = static_cast<int>(shiftedStart.x);
    const int sy = static_cast<int>(shiftedStart.y);
    const int sl = static_cast<int>(shiftedStart.z);
    if (sl < 0 || sl >= floors || sx < 0 || sx >= len0 || sy < 0 || sy >= len1)
        throw RouteSearchException("TileRouteBuilder: the start " + Text(shiftedStart) +
                                   " lies outside the route grids");
    // One width and height place the window on every floor, so a smaller floor would be read
    // outside its cells.
    for (const RouteGrid& grid : grids)
        if (grid.width != len0 || grid.height != len1)
            throw RouteSearchException("TileRouteBuilder: the route grids' floors differ in size");

    WaveGrid wave(floors, w, h);
    for (int l = 0; l < floors; ++l)
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                wave.At(l, x, y) =
                    useGrid && grids[static_cast<std::size_t>(l)].At(ox + x, oy + y) == 0 ? -1 : 0;
    const int gx = static_cast<int>(shiftedGoal.x) - ox;
    const int gy = static_cast<int>(shiftedGoal.y) - oy;
    const int gl = static_cast<int>(shiftedGoal.z);
    // A goal beyond the window around the start cannot be reached from here: no route.
    if (!wave.Inside(gl, gx, gy))
        return output;
    // Overwrites a -1 as well: with walls on, a goal on a tile of value 0 gets wave 1 but has no
    // direction bits, so the first pass finds nothing and the lower floors are tried.
    wave.At(gl, gx, gy) = 1;

    const int wsx = sx - ox;
    const int wsy = sy - oy;
    // Each pass expands the cells of the current wave in scan order (floor, then x, then y), which is the
    // order of their indices: keeping them in a sorted list finds the same cells as scanning the whole window
    // for them, pass after pass.
    std::vector<std::int32_t> current{wave.Index(gl, gx, gy)};
    std::vector<std::int32_t> following;
    bool found = false;
    // Each cell is numbered at most once, so the waves run dry and the loop ends even when the
    // start cannot be reached.
    for (int value = 1; !found; ++value) {
        following.clear();
        for (std::size_t c = 0; c < current.size() && !found; ++c) {
            int l = 0, x = 0, y = 0;
            wave.Decode(current[c], l, x, y);
            for (std::size_t i = 0; i < kDirections.size() && !found; ++i) {
                const Direction& d = kDirections[i];
                const std::int32_t bit = 1 << i;
                if (useGrid) {
                    const RouteGrid& grid = grids[static_cast<std::size_t>(l)];
                    const int ax = ox + x + d.dx;
                    const int ay = oy + y + d.dy;
                    if (!grid.Contains(ax, ay))
                        continue;
                    // A planar step needs the bit of the cell being left and the opposite bit of
                    // the cell entered: going up needs bit value 1 here and 8 (down, 1 << 3)
                    // there. Floor changes, index 8 and 9, have no opposite entry and depend on
                    // this first test alone.
                    if ((grid.At(ox + x, oy + y) & bit) == 0)
                        continue;
                    if (i < kOpposite.size() && (grid.At(ax, ay) & (1 << kOpposite[i])) == 0)
                        continue;
                }
                const int nx = x + d.dx;
                const int ny = y + d.dy;
                const int nl = l + d.dl;
                if (!wave.Inside(nl, nx, ny) || wave.At(nl, nx, ny) != 0)
                    continue;
                wave.At(nl, nx, ny) = value + 1;
                following.push_back(wave.Index(nl, nx, ny));
                // Stopping in the middle of a pass is enough: the read-back needs only numbers
                // below the start's, and those waves are complete.
                if (nx == wsx && ny == wsy && nl == sl)
                    found = true;
            }
        }
        if (!found && following.empty()) {
            // No way to the goal's floor: try the floors below it where the goal's cell has floor.
            for (int level = static_cast<int>(goal.z) - 1; level >= 0; --level) {
                // The first lower floor with a positive tile value becomes the new goal, and that
                // call goes on to the floors below it if it finds no way either. The goal's floor
                // drops with every call, which ends the recursion.
                const RouteGrid& grid = grids[static_cast<std::size_t>(level)];
                const int cx = static_cast<int>(shiftedGoal.x);
                const int cy = static_cast<int>(shiftedGoal.y);
                if (grid.Contains(cx, cy) && grid.At(cx, cy) > 0)
                    return BuildRoute(map, start, eng::Vector3{goal.x, goal.y, static_cast<float>(level)},
                                      useGrid);
            }
            return output;
        }
        std::sort(following.begin(), following.end());
        current.swap(following);
    }

    // Read back from the start, always one wave nearer the goal; the first branch to reach it wins.
    std::vector<std::shared_ptr<const RouteNode>> stack;
    // Branches share their predecessors; shared ownership keeps a popped node alive as long as a
    // child refers to it.
    stack.push_back(std::make_shared<const RouteNode>(eng::Vector3Int{wsx, wsy, sl}, nullptr));
    std::shared_ptr<const RouteNode> reached;
    while (!stack.empty() && reached == nullptr) {
        const std::shared_ptr<const RouteNode> node = stack.back();
        stack.pop_back();
        const eng::Vector3Int& at = node->position;
        if (at.x == gx && at.y == gy && at.z == gl) {
            reached = node;
            break;
        }
        // The goal is the only cell numbered 1 and is caught above, so next is at least 1 and can
        // match neither unreached cells (0) nor blocked ones (-1).
        const int next = wave.At(at.z, at.x, at.y) - 1;
        std::vector<std::shared_ptr<const RouteNode>> children;
        for (int index : kReadBackOrder) {
            const Direction& d = kDirections[static_cast<std::size_t>(index)];
            const int nx = at.x + d.dx;
            const int ny = at.y + d.dy;
            const int nl = at.z + d.dl;
            if (!wave.Inside(nl, nx, ny) || wave.At(nl, nx, ny) != next)
                continue;
            // Consecutive numbers can stand on either side of a wall that the wave went around, so
            // the planar bits are tested again.
            if (useGrid && index < 8) {
                const RouteGrid& grid = grids[static_cast<std::size_t>(at.z)];
                if ((grid.At(ox + at.x, oy + at.y) & (1 << index)) == 0 ||
                    (grid.At(ox + nx, oy + ny) & (1 << kOpposite[static_cast<std::size_t>(index)])) == 0)
                    continue;
            }
            children.push_back(std::make_shared<const RouteNode>(eng::Vector3Int{nx, ny, nl}, node));
        }
        // Depth first in the fixed order: the first child is tried first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    if (reached == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General,
            "TileRouteBuilder: the route could not be read back from " + Text(start) + " to " + Text(goal));
        return output;
    }
    std::vector<eng::Vector3> points;
    // The chain runs from goal to start, hence the reversal below. With ox = 0 and a loop of 20
    // tiles, window column 25 is map tile 5 again.
    for (const RouteNode* node = reached.get(); node != nullptr; node = node->previous.get())
        points.push_back(eng::Vector3{static_cast<float>(node->position.x - loopW + ox),
                                      static_cast<float>(node->position.y - loopH + oy),
                                      static_cast<float>(node->position.z)});
    std::reverse(points.begin(), points.end());

    for (const eng::Vector3& point : points) {
        const eng::Vector3 world = map.TileToWorld(point);
        // Consecutive points with the same world x and y are merged into the one with the lower z,
        // so the route holds no step without horizontal movement.
        if (!output.empty() && output.back().x == world.x && output.back().y == world.y) {
            if (world.z < output.back().z)
                output.back() = world;
            continue;
        }
        output.push_back(world);
    }
    return output;
}

namespace {

// The goal's coordinate on one axis, or its copy one loop span to the left or right (up or down) when that
// copy is strictly nearer the start.
float NearestCopy(float start, float goal, float span) {
    // On a loop of 10 tiles from 1 to 9 the copies are -1 and 19; -1 is 2 away instead of 8 and
    // wins. At equal distance, say from 0 to 5, the goal itself stays.
    float best = goal;
    if (span <= 0.0f)
        return best;
    for (const float copy : {goal - span, goal + span})
        if (std::fabs(copy - start) < std::fabs(best - start))
            best = copy;
    return best;
}

}  // namespace

std::vector<eng::Vector3> TileRouteBuilder::BuildRouteFrom(const FieldMapServices& map,
                                                           const eng::Vector3& start,
                                                           const eng::Vector3& goal) {
    std::vector<eng::Vector3> output;
    if (start == goal)
        return output;
    const eng::Rect loop = map.GetLoopRect();
    const auto loopW = static_cast<float>(static_cast<int>(loop.width / 16.0f));
    const auto loopH = static_cast<float>(static_cast<int>(loop.height / 16.0f));
    const float gx = NearestCopy(start.x, goal.x, loopW);
    const float gy = NearestCopy(start.y, goal.y, loopH);
    const float sx = gx - start.x >= 0.0f ? 1.0f : -1.0f;
    const float sy = gy - start.y >= 0.0f ? 1.0f : -1.0f;
    // Fractions are cut off, so an axis with less than one tile of distance adds no point.
    const auto nx = static_cast<int>(std::fabs(gx - start.x));
    const auto ny = static_cast<int>(std::fabs(gy - start.y));
    float x = start.x;
    for (int i = 1; i <= nx; ++i) {
        x = start.x + static_cast<float>(i) * sx;
        output.push_back(map.TileToWorld(eng::Vector3{x, start.y, start.z}));
    }
    // x still holds the last column walked, or start.x without a horizontal step, so the vertical
    // part continues from the corner.
    for (int j = 1; j <= ny; ++j)
        output.push_back(map.TileToWorld(eng::Vector3{x, start.y + static_cast<float>(j) * sy, start.z}));
    return output;
}

eng::Vector3 TileRouteBuilder::GetTilePosition(const FieldMapServices& map, const eng::Component& component) {
    eng::Vector3 tile = map.WorldToTile(component.transform()->position());
    // Replaces whatever z the conversion gave: layer 9 is floor 0 and layer 11 is floor 2.
    tile.z = static_cast<float>(component.gameObject()->layer() - 9);
    return tile;
}

std::vector<eng::Vector3> TileRouteBuilder::BuildRouteByOffset(const FieldMapServices& map,
                                                               const eng::Component& component,
                                                               const eng::Vector3& offset) {
    const eng::Vector3 start = GetTilePosition(map, component);
    // Walls are off but the window still applies: away from the grid's edges the start sits at
    // window column 32 of 64, so x offsets from -32 to 31 fit and larger ones give an empty route.
    return BuildRoute(map, start, eng::Vector3{start.x + offset.x, start.y + offset.y, start.z}, false);
}

std::vector<eng::Vector3> TileRouteBuilder::BuildRouteToTile(const FieldMapServices& map,
                                                             const eng::Component& component,
                                                             const eng::Vector3& goal) {
    const eng::Vector3 start = GetTilePosition(map, component);
    return BuildRoute(map, start, eng::Vector3{goal.x, goal.y, start.z}, false);
}

}  // namespace game
