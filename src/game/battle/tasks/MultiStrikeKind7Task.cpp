/*
 * Gives hand flag 1 to an action of kind 7 and 0 to others.
 */
#include "game/battle/tasks/MultiStrikeKind7Task.h"

#include "game/state/owned/BattleAction.h"

namespace game {

std::int32_t MultiStrikeKind7Task::GetHandFlag() {
    return RequireAction("MultiStrikeKind7Task::GetHandFlag").kind == kPreferredKind ? 1 : 0;
}

}  // namespace game
