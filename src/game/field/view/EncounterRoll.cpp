/*
 * Remembers which group a roll was for, so GetFor can answer without rolling again.
 */
#include "game/field/view/EncounterRoll.h"

#include "game/field/view/EncounterChecker.h"

namespace game {

std::int32_t EncounterRoll::Roll(const EncounterGroup* group) {
    group_ = group;
    slot_ = EncounterChecker::Roll(group, false);
    return slot_;
}

}  // namespace game
