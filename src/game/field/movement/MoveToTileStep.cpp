/*
 * Walks an actor to a tile as a routine step, planning a route from wherever the actor stands.
 * Start ends at once on the target and otherwise sets the actor moving; Update waits for the walk
 * to stop and plans again if it stopped short. Prepare must run before a route is needed, since it
 * supplies the map services and the target.
 */
#include "game/field/movement/MoveToTileStep.h"

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/TileRouteBuilder.h"

namespace game {

MoveToTileStep::MoveToTileStep(std::int32_t x, std::int32_t y, std::int32_t floor, std::int32_t option,
                               std::string motion)
    : ActorRoutineStep(1), tileX(x), tileY(y), layer(floor) {
    moveOption = option;
    name = std::move(motion);
}

MoveToTileStep::MoveToTileStep(const eng::Vector2& position, std::int32_t floor, std::int32_t option,
                               std::string motion)
    : ActorRoutineStep(1), layer(floor), target(position) {
    moveOption = option;
    name = std::move(motion);
}

MoveToTileStep::MoveToTileStep(const ActorRoutineStepRecord& record)
    : MoveToTileStep(record.tileX, record.tileY, record.layer, record.moveOption, record.name) {}

void MoveToTileStep::Prepare(const FieldMapServices& map) {
    mapServices = &map;
    map.NormalizeTile(tileX, tileY);
    const eng::Vector3 world =
        map.TileToWorld(eng::Vector3{static_cast<float>(tileX), static_cast<float>(tileY), 0.0f});
    // Only x and y are kept; the floor reaches the route through the layer instead.
    target = eng::Vector2{world.x, world.y};
}

// The comparison is exact and covers x and y only, so the floor plays no part in arriving.
bool MoveToTileStep::IsOnTarget(const FieldActor& actor) const {
    const eng::Vector3 at = actor.transform()->position();
    return at.x == target.x && at.y == target.y;
}

void MoveToTileStep::Route(FieldActor& actor) const {
    if (mapServices == nullptr)
        throw eng::NullReferenceException("a move-to-tile step was not given the map services");
    eng::Vector3 from = mapServices->WorldToTile(actor.transform()->position());
    // The floor comes from the engine layer, replacing the z of the tile conversion: layer 11 is
    // floor 2.
    from.z = static_cast<float>(actor.gameObject()->layer() - 9);
    const eng::Vector3 to{static_cast<float>(tileX), static_cast<float>(tileY), static_cast<float>(layer)};
    auto path = std::make_shared<std::vector<eng::Vector3>>(
        TileRouteBuilder::BuildRoute(*mapServices, from, to, actor.routeFlag));
    actor.MoveAlongPath(std::move(path), moveOption, name, false);
}

bool MoveToTileStep::Start(FieldActor* actor) {
    FieldActor& mover = Require(actor);
    if (IsOnTarget(mover))
        return true;
    Route(mover);
    // If the route sets nothing in motion, Start reports false and the step has not begun.
    return mover.IsMoving();
}

bool MoveToTileStep::Update(FieldActor* actor) {
    FieldActor& mover = Require(actor);
    if (mover.IsMoving())
        return false;
    if (IsOnTarget(mover))
        return true;
    // The walk ended away from the target, so a new route is built from the present tile. This
    // repeats on later updates until the actor arrives; the step has no limit on attempts.
    Route(mover);
    return false;
}

// The world target is not recorded; a step rebuilt from the record gets it from its tile in
// Prepare.
ActorRoutineStepRecord MoveToTileStep::ToRecord() const {
    ActorRoutineStepRecord record = ActorRoutineStep::ToRecord();
    record.moveOption = moveOption;
    record.name = name;
    record.tileX = tileX;
    record.tileY = tileY;
    record.layer = layer;
    return record;
}

}  // namespace game
