/*
 * Hands the map services to each step in list order; no pointer in the list may be null.
 */
#include "game/field/movement/ActorRoutine.h"

namespace game {

void ActorRoutine::Prepare(const FieldMapServices& map) const {
    for (const std::shared_ptr<ActorRoutineStep>& step : steps)
        step->Prepare(map);
}

}  // namespace game
