#pragma once

#include <cstdint>

#include "game/battle/tasks/BattleActionTask.h"

namespace game {

// The action task whose result step skips more of the unaffected targets: one whose parameters are disabled
// (ConditionRules::IsDisabled), every one when the effect player's first entry is of the class the task
// factory gives effect kinds 11, 12 or 16, or when the command's reaction column (int 7) is 1 or 2; else the
// base's answer. No row of the task factory creates it: it is there for the command kinds that will name it.
// Main thread only.
class ReactionTestTask : public BattleActionTask {
public:
    static constexpr const char* kName = "ReactionTestTask";
    static constexpr int kReactionColumn = 7;

protected:
    bool ShouldSkipTarget(BattleUnit& unit) override;

private:
    // Whether the effect player's first entry is of the class of effect kind 11, 12 or 16.
    bool FirstEntryIsSkippingKind() const;
};

}  // namespace game
