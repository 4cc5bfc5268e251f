#pragma once

#include <cstdint>
#include <string>

#include "game/menu/grids/WalkingCharacter.h"

namespace game::grids {

// The character in the middle of the walking scene. A walker and the leader talk only through the flags
// below and the backdrop's pause flag: the walker sets arrived, leap-near and change-arrived/-done, the
// leader answers by setting answered and stands. Between meetings it walks in place (state 0); states 1 to 5
// are its answers. The scene runs Begin from its own start and FrameUpdate once a frame (the engine does
// not). Main thread only.
class PartyLeader : public WalkingCharacter {
public:
    PartyLeader();
    ~PartyLeader() override;

    // Builds the states, enters state 0 and lifts the image as the walkers are.
    void Begin();
    // States -1, 0 (walk in place) and the answers 1 to 5.
    void BuildStates() override;
    // While the music plays, or while an answer must go on, the state's step runs; otherwise the leader
    // stands on pose 8 at y = 0, sized to it.
    void FrameUpdate();
    // The walk in place.
    void IdleStep();
    // A walker jumping over the leader has come near: hold still on the first walking frame and stop the
    // landscape.
    void OnLeapApproach();
    // The jumping walker has landed: walk in place again and let the scene resume the landscape.
    void OnLeapDone();

    float frameTime = 0.35f;
    float idleFrameTime = 0.25f;
    float turnFrameTime = 0.15f;
    float answerFrameTime = 0.4f;
    float changeFrameTime = 0.6f;
    bool answered = false;
    bool stands = true;
    bool arrived = false;
    std::int32_t leapNear = 0;
    bool changeArrived = false;
    bool changeDone = false;

    std::string TypeName() const override { return "PartyLeader"; }

private:
    bool Reached(float threshold) const { return timer >= threshold; }
    void EnterAnswer();
    bool AwaitArrival(bool lookBack);
    void Finish(float pause);
    void StepPoses34();
    void StepTurn();
    void StepPoses51();
    void EnterLeap();
    void StepLeap();
    void EnterChange();
    void StepChange();

    std::int32_t phase_ = 0;
    std::int32_t ticks_ = 0;
};

}  // namespace game::grids
