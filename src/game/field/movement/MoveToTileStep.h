#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// Kind 1: walks the actor along a tile route to a tile (on a floor, 0-based: engine layer floor + 9),
// routing again when the route was blocked or cut short. The move option is the walk's speed kind.
class MoveToTileStep : public ActorRoutineStep {
public:
    MoveToTileStep(std::int32_t x, std::int32_t y, std::int32_t floor, std::int32_t option,
                   std::string motion);
    // To a world position given directly (the tile fields stay 0).
    MoveToTileStep(const eng::Vector2& position, std::int32_t floor, std::int32_t option, std::string motion);
    explicit MoveToTileStep(const ActorRoutineStepRecord& record);

    // Keeps the map services, normalises the tile on looping maps and takes its world position.
    void Prepare(const FieldMapServices& map) override;
    // Ends at once when the actor already stands on the target; otherwise routes and answers whether the
    // actor now moves.
    bool Start(FieldActor* actor) override;
    // False while the actor moves; true on the target; otherwise routes again.
    bool Update(FieldActor* actor) override;
    ActorRoutineStepRecord ToRecord() const override;

    std::int32_t tileX = 0;
    std::int32_t tileY = 0;
    std::int32_t layer = 0;
    const FieldMapServices* mapServices = nullptr;
    eng::Vector2 target{0.0f, 0.0f};

private:
    void Route(FieldActor& actor) const;
    bool IsOnTarget(const FieldActor& actor) const;
};

}  // namespace game
