/*
 * Asks the seam again on each call and keeps no answer, so a changed seam takes effect at once;
 * the defaults serve when none is set.
 */
#include "game/battle/units/BattleRules.h"

#include "engine/core/Errors.h"

namespace game {

const BattleRules& BattleRules::Current() {
    static const BattleRules defaults;
    const BattleSeams& seams = BattleSeams::Current();
    if (!seams.battleObject)
        return defaults;
    const BattleRules* rules = seams.battleObject();
    if (rules == nullptr)
        throw eng::NullReferenceException("BattleRules::Current: the variant gives no battle rules object");
    return *rules;
}

}  // namespace game
