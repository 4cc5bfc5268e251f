#pragma once

#include <cstdint>
#include <string>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

// The standard applier whose steps go through the command hook (the hub's CommandHook) under a text key
// naming the command or equipment effect: the hook may fill the result tables itself, and when it leaves the
// main results empty the standard computation runs; the variant's battle rules then adjust the results.
// Three steps of the effect player carry the hook's calls: the applier's Init (once, when the player is
// built) begins the action, ShowSecond (after the hit effect) notifies it again, and the hit-frame test asks
// the hook's query.
class HookResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 69;
    // Build variant 6's command whose empty hook result stays empty.
    static constexpr std::int32_t kEmptyCommandId = 696;
    static constexpr int kEmptyMarkColumn = 29;
    static constexpr std::int32_t kEmptyMarkValue = 557;

    // Text 0 of the source entry's weapon record, else of its armour record; without a source entry text 0
    // of the action's first command; empty without either.
    std::string GetKey() const;

    void Init() override { Begin(); }
    void ShowSecond() override;
    bool IsHitFrameReached() const override { return Query(); }
    void React(BattleUnit* actor, BattleUnit* target) override;
    void ComputeAllResults() override;
    void ShowResult(BattleUnit* unit, bool flag) override;
    bool IsDisplayFinished() override;
    CalcInfo BuildCalcInfo(BattleUnit* target) override;

    void Begin();
    void Notify();
    bool Query() const;
};

}  // namespace game
