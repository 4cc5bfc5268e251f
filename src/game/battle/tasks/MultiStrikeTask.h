#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/tasks/WeaponTaskBase.h"
#include "game/core/StateMachine.h"

namespace game {

// A strike loop for party actors: as many strikes as the first target's result and the actor's boundary
// table give, each applying the results with its hand's hit asset; a member with a weapon in each hand then
// strikes the same count again with the other hand (once). A foe strikes once. The effect player runs
// through the loop and pauses at the close. Main thread only.
class MultiStrikeTask : public WeaponTaskBase {
public:
    static constexpr const char* kName = "MultiStrikeTask";

    void OnStrike() override;
    bool HasMoreStrikes() override;

    // The strike loop's state (0 before the hit began).
    std::int32_t StrikeState() const { return strikeStates == nullptr ? 0 : strikeStates->CurrentKey(); }

    std::unique_ptr<StateMachine<std::int32_t>> strikeStates;
    std::int32_t strikeCount = 0;

protected:
    void OnStepInEnter() override;
    void OnHitEnter() override { OnBeforeHit(); }
    void OnBeforeHit() override;
    void OnHitUpdate() override;
    void OnCloseEnter() override;

    // The strike count of the first target's result for the actor; whether the actor's motion is over and
    // there is a first target.
    std::int32_t DueStrikes() const;
    bool CanStrikeAgain() const;
    // One strike of the one-hand variants: the first hand refreshes the side flag, the second clears it;
    // each plays its hand's hit asset, then the results.
    void StrikeWithSideFlag();

private:
    void OnStrikeUpdate();
};

}  // namespace game
