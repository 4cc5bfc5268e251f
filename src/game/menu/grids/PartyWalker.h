#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/grids/RoutinePairing.h"
#include "game/menu/grids/WalkingCharacter.h"

namespace game::grids {

class PartyLeader;
// One party member walking through the walking scene: it comes in at the left a little faster than the
// landscape, meets the leader in one of four routines (stop and wait, stop and look back, jump over, change
// places), walks on and is destroyed once past the right edge. The scene steps it once a frame with
// FrameUpdate (the engine does not). Main thread only.
class PartyWalker : public WalkingCharacter {
public:
    static constexpr float kScreenRight = 1920.0f;

    PartyWalker();
    ~PartyWalker() override;

    // Mirrored scale, the walking frames and the image sized to the first of them. NullReferenceException
    // without a set or when the set has neither walking pose.
    void Init();
    // States -1 and the routines 1 to 4.
    void BuildStates() override;
    // While the music plays, or in a meeting phase that must go on, the routine's step runs; otherwise the
    // walker stands on pose 8 at y = 0.
    void FrameUpdate();
    // Moves with the landscape and animates; true when the walker left the screen.
    bool WalkStep();

    // Set by the spawner.
    eng::Ref<PartyLeader> leader;
    RoutinePairing pairing{};

    float meetingFrameTime = 0.3f;
    float walkFrameTime = 0.25f;
    float speedFactor = 1.3f;
    bool standsWhenStopped = true;
    float scaleX = -1.0f;
    float scaleY = 1.0f;
    bool done = false;
    float turnFrameTime = 0.15f;
    float jumpFrameTime = 0.3f;
    float jumpStep = 8.0f;
    float changeWait = 1.0f;
    float changeFrameTime = 0.6f;

    std::string TypeName() const override { return "PartyWalker"; }

private:
    float LeaderX() const;
    float LeaderWidth() const;
    float LeaderHeight() const;
    float Width() const;
    bool MeetsLeader() const;
    void ApplyScale();
    void Leave();

    void EnterStop();
    void StepStop();
    void EnterLookBack();
    void StepLookBack();
    void EnterJump();
    void StepJump();
    void EnterChange();
    void StepChange();

    bool near_ = false;
    bool atTop_ = false;
    float changeTimer_ = 0.0f;
};

}  // namespace game::grids
