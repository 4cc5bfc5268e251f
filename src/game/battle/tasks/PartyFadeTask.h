#pragma once

#include <cstdint>
#include <functional>

#include "game/battle/tasks/PlainCommandTask.h"
#include "game/core/StateMachine.h"

namespace game {

class ActionEffectPlayer;
class BattleAction;
class BattleUnit;

// The task of command kind 9: the whole party fades to white and out (1 s), the command's effects play on the
// hidden party, the party shows again and fades back (1 s). A command on the run's no-fade list plays its
// effects with the party visible. A kind-9 action already waiting in the queue makes the task end its effect
// stage at once. Main thread only.
class PartyFadeTask : public PlainCommandTask {
public:
    static constexpr const char* kName = "PartyFadeTask";
    static constexpr std::int32_t kFadeCommandKind = 9;
    // The command whose party targets under condition 34 get their actor's second flag.
    static constexpr std::int32_t kMarkingCommand = 103;
    static constexpr std::int32_t kMarkedCondition = 34;

    // The test applied to each target of the marking command: does the target hold the condition id.
    static std::function<bool(std::int32_t)> TargetConditionTest(const BattleUnit* target);
    // The fade's rule for an unaffected target (the battlefield change shares it): skipped when the effect
    // player's first entry is of effect kind 11, 12 or 16, or the first command's int 7 is 1 or 2.
    static bool SkipsUnaffectedTarget(const ActionEffectPlayer* player, const BattleAction& action);
    // The party's looks back to normal: fade 0, both colours white, no flash, no outline.
    void ResetPartyColours();

    std::int32_t FadeState() const { return fadeStates.CurrentKey(); }

    StateMachine<std::int32_t> fadeStates;
    float fade = 0.0f;
    bool listed = false;

protected:
    void OnEffectEnter() override;
    void OnEffectUpdate() override { fadeStates.Update(); }
    void OnHitEnter() override;
    bool ShouldSkipTarget(BattleUnit& unit) override;

private:
    void UpdateFadeOut();
    void UpdateHit();
    void EnterFadeIn();
    void UpdateFadeIn();
    // The id of the action's first command (0 without one), named in the fade's log lines.
    std::int32_t CommandId() const;
    // Every party unit's flash property (both materials).
    void SetPartyFlash(float value);
};

}  // namespace game
