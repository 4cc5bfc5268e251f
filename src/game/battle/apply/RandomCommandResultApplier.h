#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleAction;
class BattleUnit;
class FollowUpRecord;
class MasterRecord;

// A follow-up command drawn from weighted rows: after the standard results, the rows of follow-up group A
// (the `follow_up` table) whose condition group holds one of the actor's conditions (the first such group
// in the rows' order; the default rows, group 0, when none does) give one command by weight, which the
// actor then performs as a priority action. A command the battle rules refuse the actor falls back to
// command B (not for an action of a chained command, category 613, nor one that uses items); C 1 chooses
// the command's targets afresh. A group without rows, a draw with no rows to draw from and an unknown
// command queue nothing, each said in the battle log.
class RandomCommandResultApplier : public StandardResultApplier {
public:
    // The category (int 4) of a chained command, and the command that takes the party members without a
    // blocking condition (a condition record whose int 6 is 1) as its targets.
    static constexpr std::int32_t kChainedCategory = 613;
    static constexpr std::int32_t kPartyWideCommand = 110;
    static constexpr int kCategoryColumn = 4;
    static constexpr int kBlockingFlagColumn = 6;

    void ComputeAllResults() override;
    // Draws the command and queues its action (nothing when there is none to queue).
    void QueueRandomCommand();
    // The action of the drawn command, not yet queued.
    virtual std::shared_ptr<BattleAction> CreateCommandAction(const MasterRecord& command);
    // The target type of a command on the targets, by its scope (int 18: 1, 3, 5, 7 and 13 are single) and
    // the targets' side as the actor sees it: its own side 1 or 2, the other side 3 or 4, both 0. An empty
    // list counts as all party units.
    std::int32_t GetTargetType(const std::vector<BattleUnit*>& targets, const MasterRecord& command) const;

    // The rows of the group the actor's conditions select: the rows of the first condition group key, in
    // the rows' order, whose condition ids include one the actor holds; the default rows (key 0) otherwise.
    static std::vector<const FollowUpRecord*> SelectRows(const std::vector<const FollowUpRecord*>& rows,
                                                         const std::vector<std::int32_t>& held);
};

}  // namespace game
