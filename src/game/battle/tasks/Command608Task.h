#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/tasks/WeaponTaskBase.h"
#include "game/core/StateMachine.h"

namespace game {

// The two-hand strike of command kind 608: the set-up triggers the weapon follow-up unless the variant's
// rules claim the actor; the load also prepares the two extra effects (1152 played before the step-in once
// the battle's playback is idle, 1153 as the actor returns); the step-in plays motion 3 for the second hand
// (1 otherwise); the effect stage strikes once (motion 4 with the side flag cleared for the second hand, 2
// otherwise). An enemy's hit runs as the strike begins; a party actor's hit is stored as its state target for
// its animation to run (its first slash), and runs when the pose is over if the animation never did. The hit
// plays the hand's hit effect, a popup pulse and a screen flash for a result of kind 1, then the result step.
// The closing phase returns first (the return effect, until the playback is idle), then closes and shows the
// rules' command text in the battle window when there is one. Main thread only.
class Command608Task : public WeaponTaskBase {
public:
    static constexpr const char* kName = "Command608Task";
    // The extra effects played before the strike and on the return.
    static constexpr std::int32_t kOpeningEffect = 1152;
    static constexpr std::int32_t kReturnEffect = 1153;

    Command608Task();
    ~Command608Task() override;

    std::int32_t StrikeState() const { return strikeStates.CurrentKey(); }
    bool HitDone() const { return hitDone_; }

    StateMachine<std::int32_t> strikeStates;
    std::unique_ptr<BattleResourceSet> extraEffectsA;
    std::unique_ptr<BattleResourceSet> extraEffectsB;
    BattleUnit* actor = nullptr;

    void SetupPhaseStates() override;
    // The closing phase starts with the return (state 1), then the close (0) and the finish (2).
    void BeginPhase3() override;

protected:
    void OnLoadEnter() override;
    void OnLoadUpdate() override;
    void OnWaitEnter() override;
    void OnStepInEnter() override;
    void OnHitEnter() override { OnBeforeHit(); }
    void OnEffectEnter() override;
    void OnEffectUpdate() override { strikeStates.Update(); }
    void OnReturnEnter() override;
    void OnReturnUpdate() override;
    bool IsActorSettled() override { return BattleResourceSet::IsPlaybackIdle(); }
    void OnCloseEnter() override;
    void OnCloseUpdate() override;

private:
    std::int32_t Hand() const;
    void Strike();
    void Hit();

    bool hitPending_ = false;
    bool hitDone_ = false;
};

}  // namespace game
