/*
 * Each reaction here looks the controller up afresh and forwards its arguments unchanged within
 * the same call, leaving the component's own flags alone.
 */
#include "game/battle/ai/EnemyReactions.h"

#include "game/battle/ai/EnemyAiController.h"

namespace game {

EnemyAiController* EnemyReactions::Controller() const {
    // The cast gives null both for a unit with no controller and for one whose controller is of
    // another type, so callers must test the result.
    return dynamic_cast<EnemyAiController*>(unit_.GetController());
}

void EnemyReactions::ReactToDefeat(const UnitList& targets, BattleUnit* actor, std::int32_t kind,
                                   const MasterRecord* command, const MasterRecord* item) {
    // The actor and kind are passed here even though the behaviour's own OnOutcome takes neither.
    if (EnemyAiController* controller = Controller())
        controller->OnOutcome(targets, actor, kind, command, item);
}

void EnemyReactions::ReactToHit(const UnitList& targets, BattleUnit* actor, std::int32_t kind,
                                const MasterRecord* command, const MasterRecord* item) {
    if (EnemyAiController* controller = Controller())
        controller->OnHitA(targets, actor, kind, command, item);
}

void EnemyReactions::ReactToMiss(const UnitList& targets, BattleUnit* actor, std::int32_t kind,
                                 const MasterRecord* command, const MasterRecord* item) {
    if (EnemyAiController* controller = Controller())
        controller->OnHitB(targets, actor, kind, command, item);
}

void EnemyReactions::ReactToAllyCommand(const UnitList& targets, BattleUnit* actor, std::int32_t kind,
                                        const MasterRecord* command, const MasterRecord* item) {
    // The pointer lives only for this call, so a controller swapped between two reactions leaves
    // no stale one here.
    if (EnemyAiController* controller = Controller())
        controller->OnResult(targets, actor, kind, command, item);
}

}  // namespace game
