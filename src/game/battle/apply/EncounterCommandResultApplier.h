#pragma once

#include <memory>

#include "game/battle/apply/RandomCommandResultApplier.h"

namespace game {

class BattleAction;
class MasterRecord;

// The random follow-up command whose follow-up group is the running battle's own: int 1 of the formation
// record the battle was set up with (no formation: group 0). The drawn command's targets are chosen afresh
// for the actor by the command's side and scope, and its action is a priority action of the actor.
class EncounterCommandResultApplier : public RandomCommandResultApplier {
public:
    static constexpr int kGroupColumn = 1;

    void ComputeAllResults() override;
    std::shared_ptr<BattleAction> CreateCommandAction(const MasterRecord& command) override;
};

}  // namespace game
