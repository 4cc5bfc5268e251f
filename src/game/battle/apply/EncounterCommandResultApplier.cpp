/*
 * Points the random follow-up command at the group of the running battle's formation, then leaves
 * the computing to the base class. For a drawn command it builds a new action with the same actor
 * and newly chosen targets.
 */
#include "game/battle/apply/EncounterCommandResultApplier.h"

#include <memory>
#include <vector>

#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"

namespace game {

namespace {

constexpr std::int32_t kEncounterActionKind = 5;

}  // namespace

void EncounterCommandResultApplier::ComputeAllResults() {
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    const MasterRecord* formation = spawner == nullptr ? nullptr : spawner->GetFormationRecord();
    // Must precede the base call, which would otherwise work with the old group. Only the first
    // value is replaced; B, C and the kind are passed back as they were.
    SetValues(formation == nullptr ? 0 : formation->GetInt(kGroupColumn), GetParameterB(), GetParameterC(),
              GetKind());
    RandomCommandResultApplier::ComputeAllResults();
}

std::shared_ptr<BattleAction> EncounterCommandResultApplier::CreateCommandAction(
    const MasterRecord& command) {
    BattleAction& action = RequireAction("EncounterCommandResultApplier::CreateCommandAction");
    // The current action's targets are only an input to the choice; the new action gets the list
    // returned here.
    const std::vector<BattleUnit*> targets =
        AiTargetRules::TargetsForCommandRecord(&command, action.actor, action.targets, true, true);
    const BattleAction::CommandList commands{&command};
    return std::make_shared<BattleAction>(action.actor, targets, nullptr, &commands, kEncounterActionKind,
                                          GetTargetType(targets, command), 0, 0, 1, false);
}

}  // namespace game
