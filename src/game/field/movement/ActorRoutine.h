#pragma once

#include <memory>
#include <vector>

#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// The steps a map actor plays, in file order.
class ActorRoutine {
public:
    explicit ActorRoutine(std::vector<std::shared_ptr<ActorRoutineStep>> routineSteps)
        : steps(std::move(routineSteps)) {}

    // Gives every step the map services (the moving steps work out their targets with them).
    void Prepare(const FieldMapServices& map) const;

    std::vector<std::shared_ptr<ActorRoutineStep>> steps;
};

}  // namespace game
