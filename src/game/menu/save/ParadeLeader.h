#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class Image;
class RectTransform;
class Sprite;
}  // namespace eng

namespace game {

class ParadeController;
class ViewerSpriteSet;

// The character in the middle of the parade: it walks on the spot while the scenery moves, and each visitor
// puts it into one of five behaviours (its states): 1 to 3 answer an approaching visitor (a pose sequence,
// then done), 4 the stoppable walk (a climbing visitor holds it), 5 changing places with a visitor. A step
// marked as waiting for the music only happens while the host's player plays. With the music stopped and
// the leader walking it stands on frame 8. The parade starts it and updates it every frame. Main thread only.
class ParadeLeader : public eng::Component {
public:
    static constexpr std::int32_t kWalk = 0;
    static constexpr std::int32_t kReactionA = 1;
    static constexpr std::int32_t kReactionB = 2;
    static constexpr std::int32_t kReactionC = 3;
    static constexpr std::int32_t kStoppableWalk = 4;
    static constexpr std::int32_t kReactionD = 5;

    struct Pick {
        std::int32_t key = 0;
        std::int32_t characterId = 0;
    };

    ParadeLeader();
    ~ParadeLeader() override;

    // The set loaded, the states built, the rect taken, state 0 (walk), the image placed at (0, 20).
    void Start();
    // A record drawn at random among the leader table's records (whatever their keys); none for an empty or
    // missing table.
    std::optional<Pick> PickCharacter() const;
    // A new set of the picked character's poses becomes the leader's; with no character the set stays.
    void LoadSpriteSet();
    void BuildStates();
    void Update();
    void UseWalkFrames();
    void ShowWalkFrame();
    // The walk cycle's step: every frame time the next frame, raised 4 exactly while frame 9 shows.
    void StepFrame();
    // The climbing visitor holds the leader: it stands on its first walk frame and the scenery stops.
    void StopForVisitor();
    void ResumeAfterVisitor();

    eng::RectTransform* Rect() const { return rect_.get(); }
    ViewerSpriteSet* SpriteSet() const { return set_.get(); }
    void SetSpriteSet(std::unique_ptr<ViewerSpriteSet> set);
    std::unique_ptr<ViewerSpriteSet> CopyOfSet() const;
    StateMachine<std::int32_t>& States() { return *states_; }
    // The character its set shows (after a change of places, the visitor's); 0 without a set.
    std::int32_t CharacterId() const;
    float PauseTime() const { return pauseTime_; }
    bool Done() const { return done_; }
    void SetDone(bool done) { done_ = done; }
    bool Walking() const { return walking_; }
    void SetWalking(bool walking) { walking_ = walking; }
    bool Arrived() const { return arrived_; }
    void SetArrived(bool arrived) { arrived_ = arrived; }
    bool Stopped() const { return stopped_ != 0; }
    bool VisitorInFront() const { return visitorInFront_; }
    void SetVisitorInFront(bool set) { visitorInFront_ = set; }
    bool VisitorDone() const { return visitorDone_; }
    void SetVisitorDone(bool set) { visitorDone_ = set; }

    // Scene settings.
    eng::Ref<ParadeController> parade;
    eng::Ref<eng::Image> image;

    std::string TypeName() const override { return "ParadeLeader"; }

private:
    // The numbers of one of the answering reactions A, B and C.
    struct Reaction {
        std::int32_t subState = 0;
        std::int32_t ticks = 0;
        float tickTime = 0.0f;
    };

    bool Playing() const;
    void SetFrames(std::int32_t kind);
    void SetSingleFrame(std::int32_t frame);
    void ShowFrame(std::int32_t index);
    void SetRectY(float y);
    void SetPauseTargetPaused(bool paused);
    void EnterReaction(Reaction& reaction);
    void UpdateReaction(std::int32_t which, Reaction& reaction);
    void UpdateReactionD();

    eng::Ref<eng::RectTransform> rect_;
    std::unique_ptr<ViewerSpriteSet> set_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::vector<eng::Ref<eng::Sprite>> frames_;
    float pauseTime_ = 0.35f;
    float frameTime_ = 0.25f;
    float timer_ = 0.0f;
    std::int32_t counter_ = 1;
    bool done_ = false;
    bool walking_ = true;
    bool arrived_ = false;
    Reaction reactionA_{0, 0, 0.35f};
    Reaction reactionB_{0, 0, 0.15f};
    Reaction reactionC_{0, 0, 0.4f};
    std::int32_t stopped_ = 0;
    bool holdFlag_ = false;
    std::int32_t reactionDSubState_ = 0;
    bool visitorInFront_ = false;
    bool visitorDone_ = false;
    std::int32_t reactionDTicks_ = 0;
};

}  // namespace game
