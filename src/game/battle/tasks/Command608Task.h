#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/tasks/WeaponTaskBase.h"
#include "game/core/StateMachine.h"

namespace game {

// The two-hand strike of command kind 608: the set-up triggers the weapon follow-up unless the variant's
// rules claim the actor; the step-in plays motion 3 for the second hand (1 otherwise); the effect stage
// strikes once (motion 4 with the side flag cleared for the second hand, 2 otherwise). An enemy's hit runs as
// the strike begins; a party actor's hit is stored as its state target for its animation to run, and runs
// when the pose is over if the animation never did. The hit plays the hand's hit effect, a popup pulse and a
// screen flash for a result of kind 1, then the result step. Main thread only.
class Command608Task : public WeaponTaskBase {
public:
    static constexpr const char* kName = "Command608Task";

    std::int32_t StrikeState() const { return strikeStates.CurrentKey(); }
    bool HitDone() const { return hitDone_; }

    StateMachine<std::int32_t> strikeStates;
    BattleUnit* actor = nullptr;

    void SetupPhaseStates() override;

protected:
    void OnLoadEnter() override;
    void OnStepInEnter() override;
    void OnHitEnter() override { OnBeforeHit(); }
    void OnEffectEnter() override;
    void OnEffectUpdate() override { strikeStates.Update(); }

private:
    std::int32_t Hand() const;
    void Strike();
    void Hit();

    bool hitPending_ = false;
    bool hitDone_ = false;
};

}  // namespace game
