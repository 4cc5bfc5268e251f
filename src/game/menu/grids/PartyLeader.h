#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace game {
class ViewerSpriteSet;
}  // namespace game

namespace game::grids {

class ScrollingBackdrop;

// The character in the middle of the walking scene. A walker and the leader talk only through the flags
// below and the backdrop's pause flag: the walker sets arrived, leap-near and change-arrived/-done, the
// leader answers by setting answered and stands. Between meetings it walks in place (state 0); states 1 to 5
// are its answers. The scene runs Begin from its own start and FrameUpdate once a frame (the engine does
// not). Main thread only.
class PartyLeader : public eng::MonoBehaviour {
public:
    PartyLeader();
    ~PartyLeader() override;

    // Builds the states, enters state 0 and lifts the image as the walkers are.
    void Begin();
    void BuildStates();
    // Enters answer state 1 to 5 (0: walk in place).
    void StartRoutine(std::int32_t state);
    std::int32_t State() const;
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
    // Frames = the walking poses (8 and 9) of the leader's set.
    void SetWalkFrames();
    // Sets the image to the current frame list's entry at (frame counter modulo its length).
    void ShowFrame();

    ViewerSpriteSet* Set() const { return set_.get(); }
    void SetSpriteSet(std::unique_ptr<ViewerSpriteSet> set);
    std::unique_ptr<ViewerSpriteSet> CopyOfSet() const;
    float Y() const;
    void SetY(float y);

    eng::Ref<eng::Image> image;
    eng::Ref<ScrollingBackdrop> backdrop;
    // Whether the music plays (the owner's track list).
    std::function<bool()> isPlaying;
    std::vector<eng::Ref<eng::Sprite>> frames;
    float frameTime = 0.35f;
    float idleFrameTime = 0.25f;
    float turnFrameTime = 0.15f;
    float answerFrameTime = 0.4f;
    float changeFrameTime = 0.6f;
    std::int32_t frameCounter = 1;
    float timer = 0.0f;
    bool answered = false;
    bool stands = true;
    bool arrived = false;
    std::int32_t leapNear = 0;
    bool changeArrived = false;
    bool changeDone = false;

    std::string TypeName() const override { return "PartyLeader"; }

private:
    bool Playing() const;
    float Delta() const;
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

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::unique_ptr<ViewerSpriteSet> set_;
    std::int32_t phase_ = 0;
    std::int32_t ticks_ = 0;
};

}  // namespace game::grids
