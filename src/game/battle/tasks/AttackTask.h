#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/battle/tasks/WeaponTaskBase.h"
#include "game/core/StateMachine.h"

namespace game {

class PartyUnitView;

// The plain weapon attack: the hit stage is a strike loop (0 wait for the actor's motion, 1 one strike, back
// to 0 while more strikes are due, 2 the end, which hands phase 2 on to its end wait). A party member's
// strike with command 1 or 10 leaves its hit to the actor's animation (the actor keeps the hit step and the
// first target's view; the task runs a hit the animation did not run before the next strike or the end);
// every other strike hits at once. A chained action (strike-sequence value above 1) passes every playback
// wait at once; a ranged weapon's chained hit still waits a second. Main thread only.
class AttackTask : public WeaponTaskBase {
public:
    static constexpr const char* kName = "AttackTask";
    // The commands whose party strikes hit from the actor's animation, and the command whose start rolls no
    // weapon follow-up.
    static constexpr std::int32_t kAnimatedHitCommand = 1;
    static constexpr std::int32_t kAnimatedHitCommandB = 10;
    // The replayed mode and the rider command, whose party values the end clears.
    static constexpr std::int32_t kReplayedMode = 3;
    static constexpr std::int32_t kRiderCommand = 609;
    // The texts a ranged weapon's name key contains (game data; empty texts match nothing).
    static std::array<std::string, 2>& RangedWeaponTexts();

    void SetupPhaseStates() override;
    void OnStrike() override;
    bool HasMoreStrikes() override;
    std::int32_t GetHandFlag() override;

    // The strike loop's state (0 before the hit began).
    std::int32_t StrikeState() const { return strikeStates == nullptr ? 0 : strikeStates->CurrentKey(); }

    std::unique_ptr<StateMachine<std::int32_t>> strikeStates;
    std::int32_t strikeCount = 0;
    // The party actor's view, whose two hand sprites load before the effects.
    PartyUnitView* handViews = nullptr;
    bool rangedWeapon = false;

protected:
    void OnLoadUpdate() override;
    void OnWaitUpdate() override;
    void OnCastUpdate() override;
    void OnEffectUpdate() override;
    void OnFollowUpdate() override;
    void OnAfterUpdate() override;
    void OnStepInEnter() override;
    void OnHitEnter() override;
    void OnBeforeHit() override;
    void OnHitUpdate() override;
    bool IsHitTimeReached() override;

    // The strike-sequence value is above 1: a chained action.
    bool IsChained() const;
    // A party actor using command 1 or 10.
    bool HitsFromAnimation() const;
    // The results, the hand's hit asset and, when the first target's result kind is 1, the white flash.
    void HitStep(std::int32_t hand);
    // A strike whose hit the actor's animation has not run yet hits now.
    void RunPendingHit();

private:
    bool IsRangedWeapon() const;
    void OnStrikeUpdate();
    void OnStrikeEnd();
    // The hand of the strike whose hit waits for the actor's animation; 0 for none.
    std::int32_t pendingHand_ = 0;
    // Expires with the task: the hit step the actor keeps does nothing afterwards.
};

}  // namespace game
