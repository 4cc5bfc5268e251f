// The field map controller's route grids: which way a walk may leave each cell of the current map, built from
// the map's walls, the goal's zone rule and the map objects standing on them, and the test of a queued path
// against them; and a map object sent along one of the map view's routes.

#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/hooks/AreaRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapRoute.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/CellFlagUtil.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

// The floors of a map (layers 9, 10 and 11).
constexpr std::size_t kFieldMapControllerRoutesFloorCount = 3;

struct Step {
    std::int32_t dx, dy;
};

// The eight planar directions in the route grids' bit order (bit = 1 << index): up, left, right, down,
// up-left, up-right, down-left, down-right; tile y grows downwards.
constexpr std::array<Step, 8> kSteps{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
// The first four entries of kSteps are the straight moves, and GetFlagGrids treats every index
// from here on as a diagonal. Reordering kSteps would change this split as well as the meaning of
// the bits.
constexpr std::size_t kStraightCount = 4;

// Wraps a value into 0 .. size - 1 when its axis loops; unchanged otherwise.
float WrapAxis(float value, std::int32_t size, bool loops) {
    // The test for a size of 0 or less also keeps the remainder below from dividing by zero.
    if (!loops || size <= 0)
        return value;
    // Only the whole part is wrapped and the fraction is put back afterwards, so a position inside
    // a cell survives: with a size of 20, 21.5 splits into 21 and 0.5 and comes back as 1.5.
    const auto whole = static_cast<std::int32_t>(value);
    const float fraction = value - static_cast<float>(whole);
    // The remainder of a negative number is negative in C++, hence the added size and the second
    // remainder: for -3 and a size of 20, -3 + 20 gives 17.
    return static_cast<float>(((whole % size) + size) % size) + fraction;
}

}  // namespace

// Works out one grid from the map's walls alone and hands the same grid to all three floors. The
// repeat comes last, so the neighbour tests run on map coordinates and a looping axis is handled
// by wrapping in isOpen.
std::vector<RouteGrid> FieldMapController::GetFlagGrids() const {
    const eng::Vector2Int size = GetMapSize();
    const eng::Rect loop = GetLoopRect();
    const bool loopX = loop.width > 0.0f;
    const bool loopY = loop.height > 0.0f;

    // IsCellBlocked wraps on a looping axis and blocks off the map on the others.
    std::vector<char> open(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    // Each cell's wall test is made once and kept, because the loops below ask for the same cell
    // again from each of its neighbours.
    for (std::int32_t y = 0; y < size.y; ++y)
        for (std::int32_t x = 0; x < size.x; ++x)
            open[static_cast<std::size_t>(x + size.x * y)] = IsCellBlocked(x, y) ? 0 : 1;
    // Wrapping comes before the range test: on a looping axis of 20 cells, x = -1 reads column 19,
    // while on an axis that does not loop it counts as closed, which shuts the map's edge.
    const auto isOpen = [&](std::int32_t x, std::int32_t y) {
        if (loopX)
            x = ((x % size.x) + size.x) % size.x;
        if (loopY)
            y = ((y % size.y) + size.y) % size.y;
        if (x < 0 || y < 0 || x >= size.x || y >= size.y)
            return false;
        return open[static_cast<std::size_t>(x + size.x * y)] != 0;
    };

    RouteGrid grid(size.x, size.y);
    for (std::int32_t y = 0; y < size.y; ++y) {
        for (std::int32_t x = 0; x < size.x; ++x) {
            // A blocked cell is never set and keeps the value the grid was constructed with.
            if (!isOpen(x, y))
                continue;
            std::int32_t flags = 0;
            for (std::size_t i = 0; i < kSteps.size(); ++i) {
                const Step& step = kSteps[i];
                if (!isOpen(x + step.dx, y + step.dy))
                    continue;
                // A diagonal also needs both straight cells beside it, so a walk cannot cut a
                // wall's corner: up-right from (4, 4) needs (5, 3), (5, 4) and (4, 3) open.
                if (i >= kStraightCount && (!isOpen(x + step.dx, y) || !isOpen(x, y + step.dy)))
                    continue;
                // A corridor cell open just to the left and right gets 2 + 4 = 6; a cell with all
                // eight ways open gets 255.
                flags |= 1 << i;
            }
            grid.Set(x, y, flags);
        }
    }
    return CellFlagUtil::RepeatGrids(std::vector<RouteGrid>(kFieldMapControllerRoutesFloorCount, grid),
                                     loopX ? 3 : 1, loopY ? 3 : 1);
}

// Takes the direction bits as the map view's route layers store them instead of deriving them from
// walls. No value means the map has no route cells at all, which a caller can tell apart from
// grids that no layer has filled.
std::optional<std::vector<RouteGrid>> FieldMapController::GetRoutePartGrids() const {
    const FieldEntity* map = GetCurrentMap();
    const FieldMapView* view = map != nullptr ? map->GetMapView().get() : nullptr;
    if (view == nullptr || !view->routes.has_value() || view->routes->Cells == nullptr)
        return std::nullopt;
    const eng::Vector2Int size = GetMapSize();
    std::vector<RouteGrid> grids(kFieldMapControllerRoutesFloorCount, RouteGrid(size.x, size.y));
    for (const std::shared_ptr<DecodedMapCell>& cell : *view->routes->Cells) {
        auto layer = std::dynamic_pointer_cast<MapCellLayer>(cell);
        if (layer == nullptr)
            continue;
        // Layer numbers 9, 10 and 11 become floors 0, 1 and 2, and a layer with another number is
        // skipped. Should two layers name the same floor, the later one overwrites the earlier
        // cell by cell.
        const std::int32_t floor = SortingLayerUtil::NameToLayer(layer->name.c_str()) - 9;
        if (floor < 0 || static_cast<std::size_t>(floor) >= kFieldMapControllerRoutesFloorCount)
            continue;
        RouteGrid& grid = grids[static_cast<std::size_t>(floor)];
        for (std::int32_t y = 0; y < size.y; ++y)
            for (std::int32_t x = 0; x < size.x; ++x)
                grid.Set(x, y, layer->At(x, y));
    }
    const eng::Rect loop = GetLoopRect();
    return CellFlagUtil::RepeatGrids(grids, loop.width > 0.0f ? 3 : 1, loop.height > 0.0f ? 3 : 1);
}

// Gives the grids at the map's own size, one copy per floor, so callers can index them with plain
// map tiles. Without a current map the result is empty.
std::vector<RouteGrid> FieldMapController::GetFloorGrids(const eng::Vector3& /*tile*/) const {
    if (GetCurrentMap() == nullptr)
        return {};
    const eng::Vector2Int size = GetMapSize();
    // The combined flags win when they exist; the wall grids are computed only as the fallback.
    const std::vector<RouteGrid>* combined = GetCombinedCellFlags();
    std::vector<RouteGrid> grids = combined != nullptr ? *combined : GetFlagGrids();
    // A looping axis holds the map three times, its own copy in the middle third.
    for (RouteGrid& grid : grids) {
        if (grid.width == size.x && grid.height == size.y)
            continue;
        // On a map 20 cells wide with a grid 60 wide the offset is 20, so columns 20 to 39 become
        // 0 to 19. An axis that is not repeated keeps offset 0.
        const std::int32_t offsetX = grid.width > size.x ? size.x : 0;
        const std::int32_t offsetY = grid.height > size.y ? size.y : 0;
        RouteGrid own(size.x, size.y);
        for (std::int32_t y = 0; y < size.y; ++y)
            for (std::int32_t x = 0; x < size.x; ++x)
                if (grid.Contains(x + offsetX, y + offsetY))
                    own.Set(x, y, grid.At(x + offsetX, y + offsetY));
        grid = std::move(own);
    }
    return grids;
}

// The goal is changed in place: the caller gets it back wrapped onto the map. The grids stay
// repeated on looping axes, unlike those of GetFloorGrids.
std::vector<RouteGrid> FieldMapController::BuildBlockGrids(eng::Vector3& goal) const {
    const eng::Vector2Int size = GetMapSize();
    const eng::Rect loop = GetLoopRect();
    const bool loopX = loop.width > 0.0f;
    const bool loopY = loop.height > 0.0f;
    goal.x = WrapAxis(goal.x, size.x, loopX);
    goal.y = WrapAxis(goal.y, size.y, loopY);
    const std::vector<RouteGrid>* combined = GetCombinedCellFlags();
    // This is a copy, so opening the goal cell below does not touch the combined flags that later
    // calls read.
    std::vector<RouteGrid> grids = combined != nullptr ? *combined : GetFlagGrids();

    // A goal on a zone the current transport uses and the area rules name (a landing place, say) may be
    // reached from every side: its cell gets every direction bit on the player's floor, in every copy.
    const std::int32_t zone = GetZoneValueAtTile(eng::Vector2{goal.x, goal.y});
    if (zone == 0)
        return grids;
    const TransportEntry* area = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    if (area == nullptr || !area->CanUseOn(zone))
        return grids;
    if (!ServiceHub::Instance().GetSideHook<AreaRules>().BlocksGoal(area->id, zone))
        return grids;
    const FieldActor* player = GetPlayer();
    // Without a player the lowest floor is used. A player on a layer below the floors or above
    // them leaves the grids as they are.
    const std::int32_t floor = player != nullptr ? player->gameObject()->layer() - 9 : 0;
    if (floor < 0 || static_cast<std::size_t>(floor) >= grids.size())
        return grids;
    RouteGrid& grid = grids[static_cast<std::size_t>(floor)];
    const std::int32_t nx = loopX ? 3 : 1;
    const std::int32_t ny = loopY ? 3 : 1;
    // The goal is in tile units, so dropping the fraction gives its cell.
    const auto gx = static_cast<std::int32_t>(goal.x);
    const auto gy = static_cast<std::int32_t>(goal.y);
    // With a looping width of 20, a goal at x = 4 is opened at 4, 24 and 44, so a route may end in
    // whichever copy is nearest. The Contains test skips copies that the grids do not hold.
    for (std::int32_t j = 0; j < ny; ++j)
        for (std::int32_t i = 0; i < nx; ++i)
            if (grid.Contains(gx + i * size.x, gy + j * size.y))
                grid.Set(gx + i * size.x, gy + j * size.y, 255);
    return grids;
}

// Adds the map objects to the grids of BuildBlockGrids. The wrapped goal serves the zone rule
// alone; ApplyEntities is given start and goal as they were passed in.
std::vector<RouteGrid> FieldMapController::BuildPathGrid(const eng::Vector3& start,
                                                         const eng::Vector3& goal) const {
    eng::Vector3 wrappedGoal = goal;
    const std::vector<RouteGrid> grids = BuildBlockGrids(wrappedGoal);
    const eng::Vector2Int size = GetMapSize();
    const eng::Rect loop = GetLoopRect();
    std::vector<const MapObjectComponent*> entities;
    for (const eng::Ref<eng::Component>& object : mapObjects_)
        if (object)
            if (const auto* mapObject = object->gameObject()->GetComponent<MapObjectComponent>())
                entities.push_back(mapObject);
    // The repeat counts must agree with those used when the grids were built, hence the same loop
    // test as in GetFlagGrids.
    return CellFlagUtil::ApplyEntities(
        grids, [this](const eng::Vector3& world) { return WorldToTile(world); }, entities, {start, goal},
        size.x, size.y, loop.width > 0.0f ? 3 : 1, loop.height > 0.0f ? 3 : 1);
}

// Returns true at the first path point whose cell has no direction bit left, meaning that no walk
// may leave it. Without a queued path, or when every point still has a way out, the result is
// false.
bool FieldMapController::PathCrossesOpenCell(const FieldActor& actor) const {
    if (!actor.HasQueuedPath())
        return false;
    const FieldActor::Path& path = *actor.GetPath();
    const std::vector<RouteGrid> grids = BuildPathGrid(WorldToTile(path.front()), WorldToTile(path.back()));
    // On a looping axis a path's tiles are read in the middle copy, as the route builder reads them.
    const eng::Vector2Int size = GetMapSize();
    const eng::Rect loop = GetLoopRect();
    // The shift leaves room for a path that runs over the edge: on a looping width of 20, tile -2
    // is read at 18 and tile 21 at 41, both inside the 60 columns.
    const std::int32_t shiftX = loop.width > 0.0f ? size.x : 0;
    const std::int32_t shiftY = loop.height > 0.0f ? size.y : 0;
    for (const eng::Vector3& point : path) {
        const eng::Vector3 tile = WorldToTile(point);
        const auto x = static_cast<std::int32_t>(tile.x) + shiftX;
        const auto y = static_cast<std::int32_t>(tile.y) + shiftY;
        // A path point's z holds a sorting order, not a height in tiles, so it has to go through
        // the layer to give the floor.
        const std::int32_t floor = SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(point.z)) - 9;
        // A point off the grids is an error and not a blocked cell, so callers have to expect an
        // exception here and not just true or false.
        if (floor < 0 || static_cast<std::size_t>(floor) >= grids.size() ||
            !grids[static_cast<std::size_t>(floor)].Contains(x, y))
            throw eng::IndexOutOfRangeException(fmt::format(
                "FieldMapController: the path point ({}, {}, {}) lies off the route grids (tile ({}, "
                "{}), floor {})",
                point.x, point.y, point.z, x, y, floor));
        if (grids[static_cast<std::size_t>(floor)].At(x, y) == 0)
            return true;
    }
    return false;
}

// Sends the first map object with this id along the route. A missing map view throws, whereas an
// id that no object carries, or an object without an actor, ends quietly with nothing started.
void FieldMapController::StartRouteFor(std::int32_t objectId, std::int32_t routeId, bool loops) {
    const FieldEntity* map = GetCurrentMap();
    const FieldMapView* view = map != nullptr ? map->GetMapView().get() : nullptr;
    if (view == nullptr)
        throw eng::InvalidOperationException(fmt::format(
            "FieldMapController: the route {} was asked for without a current map view", routeId));
    const MapRoute& route = view->GetRoute(routeId);
    for (const eng::Ref<eng::Component>& object : mapObjects_) {
        if (!object)
            continue;
        const auto* mapObject = object->gameObject()->GetComponent<MapObjectComponent>();
        if (mapObject == nullptr || mapObject->data == nullptr || mapObject->data->id != objectId)
            continue;
        // The list holds plain components, so the entry may be the actor itself or another
        // component on the actor's game object; both are tried.
        auto* actor = dynamic_cast<FieldActor*>(object.get());
        if (actor == nullptr)
            actor = object->gameObject()->GetComponent<FieldActor>();
        if (actor == nullptr || moveController_ == nullptr)
            return;
        // An actor can hold several behaviours, so they are removed until none is left; the new
        // route then has no older movement to compete with. The loop ends only because Remove
        // takes one away each time.
        while (moveController_->HasBehaviour(actor))
            moveController_->Remove(actor);
        // The same (empty) event callback the map's movers get at set-up.
        moveController_->StartRoute(actor, route.points, loops, nullptr);
        return;
    }
}

}  // namespace game
