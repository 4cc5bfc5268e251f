#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class ActionResult;
class BattleUnit;

// Effect kind 41: the actor performs command A at once. Its compute step gives every target without a result
// a plain one and remembers the targets that already had one (the pending units); its apply step hands a new
// action of command A, by the actor against the action's targets, to the battle system. In build variant 6
// command 104 is a side-wide one: every pending, free unit of the actor's side performs it, fastest first,
// its gauge filled and its other actions dropped, each against the whole group.
class ImmediateCommandResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 41;
    static constexpr std::int32_t kSideCommand = 104;
    static constexpr std::int32_t kSideCommandVariant = 6;
    // The actor condition the queued actions remember (BattleAction::actorHeld506).
    static constexpr std::int32_t kRememberedCondition = 506;

    void ComputeAllResults() override;
    void ApplyHandlerEffects() override { QueueCommand(); }
    void QueueCommand();

    const std::map<BattleUnit*, std::shared_ptr<ActionResult>>& GetPendingResults() const { return pending_; }

    // The units of the side that have a pending result and are not busy, by speed (the battle's gauge speed
    // parameter) from the fastest, units of equal speed in roster order.
    std::vector<BattleUnit*> PendingSideUnits(const std::vector<BattleUnit*>& side) const;

private:
    std::map<BattleUnit*, std::shared_ptr<ActionResult>> pending_;
};

}  // namespace game
