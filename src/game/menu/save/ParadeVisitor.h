#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/StateMachine.h"

namespace eng {
class Image;
class RectTransform;
class Sprite;
}  // namespace eng

namespace game {

class ParadeController;
class SceneryScroller;
class ViewerSpriteSet;

// A character that walks into the parade from the left faster than the scenery, meets the leader in one of
// four visits (its states) and walks off the stage on the right, where it is destroyed: 1 stops before the
// leader until it answers, 2 also spins, 3 climbs onto the leader, 4 changes places with it. It moves by the
// scroller's step times its speed factor and stands on frame 8 while no music plays (outside a pose). The
// spawner makes and starts it; the parade updates it every frame. Main thread only.
class ParadeVisitor : public eng::Component {
public:
    static constexpr std::int32_t kVisitA = 1;
    static constexpr std::int32_t kVisitB = 2;
    static constexpr std::int32_t kVisitC = 3;
    static constexpr std::int32_t kVisitD = 4;
    // A visitor at or past this x has left the stage.
    static constexpr float kStageEnd = 1920.0f;

    ParadeVisitor();
    ~ParadeVisitor() override;

    // Whether a visit meets the leader reaction a record pairs it with: visits A and B wait for an answer
    // (reactions A, B, C: leader states 1 to 3), the climb for the stoppable walk (4), the change of places
    // for reaction D (5). Any other pair would leave the visitor waiting at the leader until the screen
    // closes.
    static bool PairsWith(std::int32_t visitorState, std::int32_t leaderState);

    // The rect taken, the states built, mirrored, the first walk frame shown, a 32 × 32 sprite lifted 15 and
    // the image sized to the sprite × 4.21.
    void Start();
    void BuildStates();
    // The visit's step while the music plays or a pose holds; otherwise frame 8 at y = 0.
    void Update();
    // The walk of visits A and B: mirrored, x += speed factor × the scroller's step, leaving at the stage's
    // end, else the walk cycle's frame step. True when the visitor left.
    bool Advance();
    void UseWalkFrames();

    ParadeController* Parade() const { return parade.get(); }
    SceneryScroller* Scroller() const { return scroller.get(); }
    ViewerSpriteSet* SpriteSet() const { return set_.get(); }
    void SetSpriteSet(std::unique_ptr<ViewerSpriteSet> set);
    std::unique_ptr<ViewerSpriteSet> CopyOfSet() const;
    const eng::Vector4& Extra() const { return extra_; }
    void SetExtra(const eng::Vector4& extra) { extra_ = extra; }
    StateMachine<std::int32_t>& States() { return *states_; }
    // The visitor's own place on the stage (a prefab's root need not be a UI rectangle).
    eng::Transform* Rect() const { return rect_.get(); }
    float WaitTime() const { return waitTime_; }
    bool Animate() const { return animate_; }
    bool Met() const { return met_; }
    bool Raised() const { return raised_; }
    bool NearLeader() const { return nearLeader_; }
    bool VisitBEnded() const { return visitBEnded_; }
    bool Left() const { return left_; }

    // Scene settings.
    eng::Ref<ParadeController> parade;
    eng::Ref<SceneryScroller> scroller;
    eng::Ref<eng::Image> image;

    std::string TypeName() const override { return "ParadeVisitor"; }

private:
    bool Playing() const;
    void SetFrames(std::int32_t kind);
    void SetSingleFrame(std::int32_t frame);
    void ShowFrame(std::int32_t index);
    void SetX(float x);
    void SetY(float y);
    float X() const;
    float Y() const;
    float ImageWidth() const;
    float DistanceToLeader() const;
    void FaceRight();
    void ResumeScenery();
    // State −1, the object destroyed, the oldest visitor taken off the parade's list.
    void Leave();
    // Leaving at the stage's end, else the frame step at the interval with the 4-unit bob on frame 9. True
    // when the visitor left.
    bool LeaveOrStep(float interval);
    void EnterApproach(bool spin);
    void UpdateVisitA();
    void UpdateVisitB();
    void EnterVisitC();
    void UpdateVisitC();
    void EnterVisitD();
    void UpdateVisitD();

    eng::Ref<eng::Transform> rect_;
    std::unique_ptr<ViewerSpriteSet> set_;
    eng::Vector4 extra_{};
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::vector<eng::Ref<eng::Sprite>> frames_;
    float waitTime_ = 0.3f;
    float frameTime_ = 0.25f;
    float timer_ = 0.0f;
    std::int32_t counter_ = 1;
    float speedFactor_ = 1.3f;
    bool animate_ = true;
    eng::Vector2 facing_{-1.0f, 1.0f};
    std::int32_t visitASubState_ = 0;
    bool met_ = false;
    bool visitBFlag_ = false;
    std::int32_t visitBSubState_ = 0;
    float visitBTickTime_ = 0.15f;
    std::int32_t visitBTicks_ = 0;
    bool visitBEnded_ = false;
    bool visitCFlagA_ = false;
    bool visitCFlagB_ = false;
    std::int32_t visitCSubState_ = 0;
    float visitCTickTime_ = 0.3f;
    std::int32_t visitCTicks_ = 0;
    bool nearLeader_ = false;
    float climbStep_ = 8.0f;
    bool raised_ = false;
    std::int32_t visitDSubState_ = 0;
    float visitDPause_ = 1.0f;
    float visitDTimer_ = 0.0f;
    std::int32_t visitDTicks_ = 0;
    float visitDTickTime_ = 0.6f;
    bool left_ = false;
};

}  // namespace game
