#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleAction;
class BattleUnit;
class EffectSetRecord;

// A standard applier that stands in for command A with command B: when the action's command is A and some
// command-swap record names B, the results are those of B's first effect (its kind and parameters become the
// applier's) on a new action of the same actor and targets; they go to a table of the applier's own and are
// shown from its display poll. An action of another command makes it inactive: it works, applies and shows
// nothing. The condition reactions of the standard apply step are left out.
class CommandSwapResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 54;
    // The command-swap records are the effect sets whose first effect has the swap code (61, the code a worn
    // thing's command swap teaches with); a record passes the replacement test when its parameter B (the
    // command swapped in) is this applier's parameter B.
    static constexpr std::int32_t kSwapEffectCode = 61;

    void ComputeAllResults() override;
    void ApplyHandlerEffects() override;
    // The numbers come from the display poll.
    void ShowAllResults() override {}
    void ShowResult(BattleUnit* unit, bool flag) override;
    bool IsDisplayFinished() override;
    bool IsMiss(BattleUnit* unit) const;

    bool IsActive() const { return active_; }
    bool HasShown() const { return shown_; }
    const ResultMap& GetSwapResults() const { return swapResults_; }
    // The swap records that pass the replacement test against the command id.
    static std::int32_t CountSwapRecords(std::int32_t replacementId);

private:
    ResultMap swapResults_;
    std::shared_ptr<BattleAction> swapAction_;
    float swapTimer_ = 0.0f;
    bool shown_ = false;
    bool active_ = true;
};

}  // namespace game
