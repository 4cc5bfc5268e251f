/*
 * Moves one visitor across the stage through a state machine whose visits each run a small chain
 * of sub-states: approach, hold at the leader, walk on. Start has to run before a visit is
 * entered, since it takes the rect and builds the states. Update then drives the current visit,
 * and the visits share timer_, counter_, frames_, met_ and animate_. Visitor and leader signal
 * each other through flags and calls on the leader, while the scroller is paused for the meeting.
 * Once met_ is set the visitor no longer stops and walks on until Leave.
 */
#include "game/menu/save/ParadeVisitor.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/menu/save/ParadeController.h"
#include "game/menu/save/ParadeLeader.h"
#include "game/menu/save/PoseFrames.h"
#include "game/menu/save/SceneryScroller.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace game {

namespace {

// Display kinds of the pose set the visitor uses.
constexpr std::int32_t kVisitorPose2 = 1;
constexpr std::int32_t kVisitorWalk = 5;
constexpr std::int32_t kVisitorSpin = 7;
constexpr std::int32_t kVisitorTurnOver = 9;
constexpr std::int32_t kVisitorPoses50 = 10;
constexpr std::int32_t kVisitorStanding = 8;
constexpr std::int32_t kVisitorRaisedFrame = 9;
constexpr float kVisitorBob = 4.0f;
// A 32 × 32 sprite sits this much higher in the visitor.
constexpr float kSmallSpriteLift = 15.0f;
constexpr float kSmallSpriteSize = 32.0f;
constexpr float kVisitBSpinExtra = 0.25f;
constexpr float kVisitCTickTime = 0.15f;

}  // namespace

ParadeVisitor::ParadeVisitor() = default;
ParadeVisitor::~ParadeVisitor() = default;

// The first case is a range test, so the leader's reactions A to C must keep consecutive values.
// Visit B with leader state 2 gives true, with state 4 false; an unknown visitor state pairs with
// nothing.
bool ParadeVisitor::PairsWith(std::int32_t visitorState, std::int32_t leaderState) {
    switch (visitorState) {
        case kVisitA:
        case kVisitB:
            return leaderState >= ParadeLeader::kReactionA && leaderState <= ParadeLeader::kReactionC;
        case kVisitC:
            return leaderState == ParadeLeader::kStoppableWalk;
        case kVisitD:
            return leaderState == ParadeLeader::kReactionD;
        default:
            return false;
    }
}

void ParadeVisitor::Start() {
    // X, Y, SetX and SetY all work on this reference, so before it is taken they read 0 and move
    // nothing.
    rect_ = transform();
    BuildStates();
    transform()->set_localScale({-1.0f, 1.0f, 0.0f});
    SetFrames(kVisitorWalk);
    ShowFrame(0);
    eng::Image* shown = image.get();
    if (!eng::Alive(shown))
        return;
    // This reads the sprite that ShowFrame has just put on the image, so the walk frame must be
    // shown before the size test.
    const eng::Sprite* sprite = shown->sprite();
    // Both sides must be exactly 32: a 32 × 48 sprite stays at height 0.
    const bool small = eng::Alive(sprite) && sprite->rect().width == kSmallSpriteSize &&
                       sprite->rect().height == kSmallSpriteSize;
    shown->transform()->set_localPosition({0.0f, small ? kSmallSpriteLift : 0.0f, 0.0f});
    PoseFrames::SizeToSprite(shown);
}

// Registers the visits without entering one; that is done through States(), which dereferences
// states_ and so needs this call first. The callbacks capture this, which holds because the
// visitor owns the machine.
void ParadeVisitor::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    // A state without callbacks, where Leave parks the machine.
    states_->AddState(-1);
    states_->AddState(
        kVisitA, [this] { EnterApproach(false); }, [this] { UpdateVisitA(); });
    states_->AddState(
        kVisitB, [this] { EnterApproach(true); }, [this] { UpdateVisitB(); });
    states_->AddState(
        kVisitC, [this] { EnterVisitC(); }, [this] { UpdateVisitC(); });
    states_->AddState(
        kVisitD, [this] { EnterVisitD(); }, [this] { UpdateVisitD(); });
}

void ParadeVisitor::Update() {
    // After Leave neither a visit nor the standing frame may touch the departing object.
    if (left_)
        return;
    // animate_ is false while a pose is held at the leader. The visit then keeps running with the
    // music off, so a wait, climb or spin is not replaced by the standing frame.
    if (Playing() || !animate_) {
        if (states_ != nullptr)
            states_->Update();
        return;
    }
    // The name is compared first so that the pose is set once and not again on every idle frame.
    if (set_ != nullptr && !PoseFrames::ShowsName(image.get(), set_->GetName(kVisitorStanding)))
        PoseFrames::ShowPose(image.get(), set_.get(), kVisitorStanding);
    SetY(0.0f);
}

// With a factor of 1.3 a scenery step of 2 moves the visitor 2.6, a gain of 0.6 on the ground. A
// step of 0 keeps its place while the walk frames go on. On true the object is already being
// destroyed, so the caller must return at once.
bool ParadeVisitor::Advance() {
    FaceRight();
    const SceneryScroller* ground = scroller.get();
    const float step = eng::Alive(ground) ? ground->Step() : 0.0f;
    SetX(X() + speedFactor_ * step);
    return LeaveOrStep(frameTime_);
}

void ParadeVisitor::UseWalkFrames() {
    SetFrames(kVisitorWalk);
}

// Takes ownership and frees the former set. frames_ is not rebuilt here, so the old frames stay in
// use until the next SetFrames, for which UseWalkFrames can be called.
void ParadeVisitor::SetSpriteSet(std::unique_ptr<ViewerSpriteSet> set) {
    set_ = std::move(set);
}

// The caller owns the new object, which a later SetSpriteSet on this visitor does not affect;
// without a set the result is null.
std::unique_ptr<ViewerSpriteSet> ParadeVisitor::CopyOfSet() const {
    return set_ != nullptr ? std::make_unique<ViewerSpriteSet>(*set_) : nullptr;
}

bool ParadeVisitor::Playing() const {
    const ParadeController* owner = parade.get();
    return eng::Alive(owner) && owner->IsPlaying();
}

void ParadeVisitor::SetFrames(std::int32_t kind) {
    frames_ = PoseFrames::Of(set_.get(), kind);
}

void ParadeVisitor::SetSingleFrame(std::int32_t frame) {
    frames_ = PoseFrames::One(set_.get(), frame);
}

// Callers pass counter_, which grows with each frame step between resets, so the index can exceed
// the number of frames; it goes to PoseFrames::Show as it is.
void ParadeVisitor::ShowFrame(std::int32_t index) {
    PoseFrames::Show(image.get(), frames_, index);
}

float ParadeVisitor::X() const {
    return eng::Alive(rect_.get()) ? rect_->localPosition().x : 0.0f;
}

float ParadeVisitor::Y() const {
    return eng::Alive(rect_.get()) ? rect_->localPosition().y : 0.0f;
}

void ParadeVisitor::SetX(float x) {
    if (eng::Transform* own = rect_.get(); eng::Alive(own))
        own->set_localPosition({x, own->localPosition().y, own->localPosition().z});
}

void ParadeVisitor::SetY(float y) {
    if (eng::Transform* own = rect_.get(); eng::Alive(own))
        own->set_localPosition({own->localPosition().x, y, own->localPosition().z});
}

// Also serves as the meeting distance of visits A to C. A missing image gives 0, and as no
// distance is below 0, those visits then never count as near.
float ParadeVisitor::ImageWidth() const {
    const eng::Image* shown = image.get();
    const auto* rect =
        eng::Alive(shown) ? dynamic_cast<const eng::RectTransform*>(shown->transform()) : nullptr;
    return rect != nullptr ? rect->rect().width : 0.0f;
}

// Compares local positions, so visitor and leader need parents with the same space. Infinity for a
// missing leader makes every "nearer than" test fail. The height counts too: (-300, 4) against (0,
// 0) gives about 300.03.
float ParadeVisitor::DistanceToLeader() const {
    const ParadeController* owner = parade.get();
    const ParadeLeader* middle = eng::Alive(owner) ? owner->leader.get() : nullptr;
    if (!eng::Alive(middle) || !eng::Alive(middle->Rect()))
        return INFINITY;
    const eng::Vector3 at = middle->Rect()->localPosition();
    return std::hypot(X() - at.x, Y() - at.y);
}

// Setting the scale on each walking update also undoes the turn that visit B's spin leaves behind.
void ParadeVisitor::FaceRight() {
    transform()->set_localScale({facing_.x, facing_.y, 0.0f});
}

void ParadeVisitor::ResumeScenery() {
    if (SceneryScroller* ground = scroller.get(); eng::Alive(ground))
        ground->SetPaused(false);
}

void ParadeVisitor::Leave() {
    left_ = true;
    if (states_ != nullptr)
        states_->ChangeState(-1);
    // The parade is read before the object is destroyed, so the call below does not depend on this
    // component's fields. RemoveFirstVisitor takes no argument, so visitors have to leave in the
    // order they came.
    ParadeController* owner = parade.get();
    eng::Object::Destroy(gameObject());
    if (eng::Alive(owner))
        owner->RemoveFirstVisitor();
}

bool ParadeVisitor::LeaveOrStep(float interval) {
    if (X() >= kStageEnd) {
        Leave();
        return true;
    }
    timer_ += eng::Time::deltaTime();
    // The timer restarts at 0 and drops any excess: at 0.1 s per update and an interval of 0.25
    // the frame changes on every third update.
    if (timer_ >= interval) {
        timer_ = 0.0f;
        ShowFrame(counter_);
        // Tested after ShowFrame, because the bob depends on the frame that is now on the image.
        const bool raised =
            set_ != nullptr && PoseFrames::ShowsName(image.get(), set_->GetName(kVisitorRaisedFrame));
        SetY(raised ? kVisitorBob : 0.0f);
        ++counter_;
    }
    return false;
}

void ParadeVisitor::EnterApproach(bool spin) {
    if (spin) {
        visitBSubState_ = 0;
        visitBFlag_ = false;
    } else {
        visitASubState_ = 0;
    }
    met_ = false;
    SetFrames(kVisitorWalk);
    // An answer left over from an earlier visit is cleared; otherwise the wait would end as soon
    // as it began.
    if (ParadeController* owner = parade.get(); eng::Alive(owner) && eng::Alive(owner->leader.get()))
        owner->leader->SetDone(false);
    SetY(0.0f);
    animate_ = true;
    ShowFrame(0);
}

// Sub-state 0 walks up to the leader and, after the meeting, off the stage; sub-state 1 waits for
// the leader's Done flag.
void ParadeVisitor::UpdateVisitA() {
    ParadeLeader* middle = eng::Alive(parade.get()) ? parade->leader.get() : nullptr;
    if (visitASubState_ == 0) {
        if (Advance() || met_ || !eng::Alive(middle))
            return;
        if (DistanceToLeader() < ImageWidth()) {
            visitASubState_ = 1;
            // Snaps to exactly one image width left of the leader, whatever the last step was:
            // with the leader at 0 and a width of 120, a visitor at -118 goes back to -120.
            SetX(middle->Rect()->localPosition().x - ImageWidth());
            if (SceneryScroller* ground = scroller.get(); eng::Alive(ground))
                ground->Pause();
            middle->SetArrived(true);
            // Only selects the frame; it appears when timer_ next reaches waitTime_ in the waiting
            // branch below.
            SetSingleFrame(kVisitorStanding);
            SetY(0.0f);
            animate_ = false;
        }
        return;
    }
    if (!eng::Alive(middle))
        return;
    if (middle->Done()) {
        // The answer is used up here, so it cannot end a later wait.
        middle->SetDone(false);
        ResumeScenery();
        visitASubState_ = 0;
        // The visitor stands one width away, so its next step would bring it near again; met_
        // keeps it from stopping a second time.
        met_ = true;
        SetFrames(kVisitorWalk);
        animate_ = true;
        return;
    }
    timer_ += eng::Time::deltaTime();
    if (timer_ >= waitTime_) {
        timer_ = 0.0f;
        ShowFrame(counter_);
        ++counter_;
    }
}

// Sub-states: 0 walks, 1 holds spin frame 3 for 0.3 + 0.25 = 0.55 s, 2 spins, 3 holds a single
// frame until the leader is done, for at least 0.3 s. Then it returns to 0 with met_ set.
void ParadeVisitor::UpdateVisitB() {
    ParadeLeader* middle = eng::Alive(parade.get()) ? parade->leader.get() : nullptr;
    const float dt = eng::Time::deltaTime();
    switch (visitBSubState_) {
        case 0:
            if (Advance() || met_ || !eng::Alive(middle))
                return;
            if (DistanceToLeader() < ImageWidth()) {
                visitBSubState_ = 1;
                SetX(middle->Rect()->localPosition().x - ImageWidth());
                if (SceneryScroller* ground = scroller.get(); eng::Alive(ground))
                    ground->Pause();
                middle->SetArrived(true);
                timer_ = 0.0f;
                counter_ = 3;
                SetFrames(kVisitorSpin);
                ShowFrame(counter_);
                SetY(0.0f);
                animate_ = false;
            }
            return;
        case 1:
            timer_ += dt;
            if (timer_ >= waitTime_ + kVisitBSpinExtra) {
                visitBSubState_ = 2;
                timer_ = 0.0f;
                counter_ = 0;
                SetFrames(kVisitorSpin);
                ShowFrame(counter_);
                const eng::Vector3 scale = transform()->localScale();
                transform()->set_localScale({-1.0f, scale.y, scale.z});
            }
            return;
        case 2:
            timer_ += dt;
            // Four ticks of 0.15 s pass index 0 to 3. Index 0 was already shown on entry, so it
            // stays for two intervals, mirrored; 1 and 2 follow unmirrored. The fourth tick's
            // frame is replaced in the same update by the single frame below.
            if (timer_ >= visitBTickTime_) {
                timer_ = 0.0f;
                ++visitBTicks_;
                ShowFrame(counter_);
                const eng::Vector3 scale = transform()->localScale();
                transform()->set_localScale({visitBTicks_ == 1 ? -1.0f : 1.0f, scale.y, scale.z});
                ++counter_;
            }
            if (visitBTicks_ >= 4) {
                visitBSubState_ = 3;
                SetSingleFrame(0);
                ShowFrame(0);
                visitBTicks_ = 0;
            }
            return;
        case 3:
            timer_ += dt;
            if (timer_ >= waitTime_ && eng::Alive(middle) && middle->Done()) {
                // 0.3 is above the walk's interval of 0.25, so the next walking update shows a
                // walk frame at once instead of sliding along in the held pose.
                timer_ = waitTime_;
                visitBSubState_ = 0;
                SetFrames(kVisitorWalk);
                visitBEnded_ = true;
                met_ = true;
                ResumeScenery();
                animate_ = true;
            }
            return;
        default:
            return;
    }
}

void ParadeVisitor::EnterVisitC() {
    visitCSubState_ = 0;
    // Replaces the member's initial 0.3, so the turn on top runs at 0.15 s a frame.
    visitCTickTime_ = kVisitCTickTime;
    visitCTicks_ = 0;
    nearLeader_ = false;
    raised_ = false;
    visitCFlagA_ = false;
    visitCFlagB_ = false;
    SetFrames(kVisitorWalk);
    ShowFrame(0);
    SetY(0.0f);
    animate_ = true;
}

// Sub-state 0 walks, 1 climbs the leader and turns over on top, 2 comes down again. The height of
// the leader's image is the height of the climb, 0 if there is none.
void ParadeVisitor::UpdateVisitC() {
    ParadeLeader* middle = eng::Alive(parade.get()) ? parade->leader.get() : nullptr;
    SceneryScroller* ground = scroller.get();
    const float dt = eng::Time::deltaTime();
    const eng::RectTransform* leaderImage =
        eng::Alive(middle) && eng::Alive(middle->image.get())
            ? dynamic_cast<const eng::RectTransform*>(middle->image->transform())
            : nullptr;
    const float leaderHeight = leaderImage != nullptr ? leaderImage->rect().height : 0.0f;
    switch (visitCSubState_) {
        case 0: {
            FaceRight();
            const float speed = eng::Alive(ground) ? ground->Speed() : 0.0f;
            // While the scenery is paused the visitor moves only once it is near the leader, and
            // slower: at speed 100 and 0.02 s it covers (1.3 - 0.5) × 2 = 1.6 instead of 2.6.
            if (eng::Alive(ground) && ground->IsPaused()) {
                if (nearLeader_)
                    SetX(X() + (speedFactor_ - 0.5f) * speed * dt);
            } else {
                SetX(X() + speed * speedFactor_ * dt);
            }
            if (!met_ && eng::Alive(middle)) {
                // The meeting has two stages: within one image width the leader is told to stop,
                // once thanks to nearLeader_, and only when the visitor passes the leader's x does
                // the climb start.
                if (!nearLeader_ && DistanceToLeader() < ImageWidth()) {
                    nearLeader_ = true;
                    middle->StopForVisitor();
                }
                if (X() > middle->Rect()->localPosition().x) {
                    SetX(middle->Rect()->localPosition().x);
                    visitCSubState_ = 1;
                    if (eng::Alive(ground))
                        ground->Pause();
                    timer_ = 0.0f;
                    counter_ = 0;
                    SetFrames(kVisitorWalk);
                    ShowFrame(0);
                    SetY(0.0f);
                    animate_ = false;
                }
            }
            LeaveOrStep(frameTime_);
            return;
        }
        case 1:
            if (!raised_) {
                // Rises 8 units per update, independent of deltaTime. For a height of 100 the 13th
                // update reaches 104 and is set back to 100.
                SetY(Y() + climbStep_);
                if (Y() > leaderHeight) {
                    SetY(leaderHeight);
                    SetFrames(kVisitorTurnOver);
                    // Starting at 0.3, above the tick time of 0.15, makes the first turning frame
                    // appear on the next update. The third tick ends the turn, and its frame stays
                    // during the descent.
                    timer_ = waitTime_;
                    raised_ = true;
                }
                return;
            }
            timer_ += dt;
            if (timer_ >= visitCTickTime_) {
                ++visitCTicks_;
                timer_ = 0.0f;
                ShowFrame(counter_);
                ++counter_;
            }
            if (visitCTicks_ >= 3) {
                visitCTicks_ = 0;
                visitCSubState_ = 2;
            }
            return;
        case 2: {
            const float floor = eng::Alive(middle) ? middle->Rect()->localPosition().y : 0.0f;
            SetY(Y() - climbStep_);
            if (Y() > floor)
                return;
            SetY(floor);
            timer_ = 0.0f;
            // Without music the visitor stays in this sub-state: each update steps below the floor
            // and is set back to it, until play resumes.
            if (!Playing())
                return;
            met_ = true;
            visitCSubState_ = 0;
            SetFrames(kVisitorWalk);
            ShowFrame(0);
            ResumeScenery();
            if (eng::Alive(middle))
                middle->ResumeAfterVisitor();
            animate_ = true;
            return;
        }
        default:
            return;
    }
}

void ParadeVisitor::EnterVisitD() {
    visitDSubState_ = 0;
    SetFrames(kVisitorWalk);
    SetY(0.0f);
    animate_ = true;
    ShowFrame(0);
}

// Sub-state 0 walks, 1 holds the first pose for a second, 2 shows the further poses. This visit
// pauses the scroller but never resumes it; it only reports its end through SetVisitorDone.
void ParadeVisitor::UpdateVisitD() {
    ParadeController* owner = parade.get();
    ParadeLeader* middle = eng::Alive(owner) ? owner->leader.get() : nullptr;
    SceneryScroller* ground = scroller.get();
    const float dt = eng::Time::deltaTime();
    switch (visitDSubState_) {
        case 0: {
            FaceRight();
            const float step = eng::Alive(ground) ? ground->Step() : 0.0f;
            const float speed = eng::Alive(ground) ? ground->Speed() : 0.0f;
            // When the scenery stands still after the meeting, only the visitor's lead over it is
            // left: at speed 100 and 0.02 s it moves 0.3 × 2 = 0.6, and nothing without music.
            if (step == 0.0f && met_)
                SetX(X() + (Playing() ? (speedFactor_ - 1.0f) * speed * dt : 0.0f));
            else
                SetX(X() + step * speedFactor_);
            // Meets at half an image width and jumps onto the leader's x: with the leader at 0 and
            // a width of 120, passing -60 puts the visitor at 0.
            if (!met_ && eng::Alive(middle) &&
                X() > middle->Rect()->localPosition().x - ImageWidth() / 2.0f) {
                SetX(middle->Rect()->localPosition().x);
                if (eng::Alive(ground))
                    ground->Pause();
                visitDSubState_ = 1;
                // owner needs no check of its own, as a live middle was only found through a live
                // owner.
                owner->SwapLeaderSprites();
                middle->SetVisitorInFront(true);
                SetFrames(kVisitorPose2);
                ShowFrame(0);
                SetY(0.0f);
                animate_ = false;
            }
            LeaveOrStep(waitTime_);
            return;
        }
        case 1:
            visitDTimer_ += dt;
            if (visitDTimer_ >= visitDPause_ && Playing()) {
                visitDTimer_ = 0.0f;
                visitDSubState_ = 2;
                SetFrames(kVisitorPoses50);
                ShowFrame(0);
            }
            return;
        case 2:
            visitDTimer_ += dt;
            if (visitDTimer_ >= visitDTickTime_) {
                const std::int32_t previous = visitDTicks_;
                ++visitDTicks_;
                visitDTimer_ = 0.0f;
                // With the music off the ticks go on past 2 without a new frame, so the second
                // pose stays until play resumes. With music on, the second tick at 1.2 s leads
                // straight back to the walk frames.
                if (previous < 2)
                    ShowFrame(counter_);
                ++counter_;
            }
            if (visitDTicks_ >= 2 && Playing()) {
                visitDTicks_ = 0;
                visitDTimer_ = 0.0f;
                SetFrames(kVisitorWalk);
                ShowFrame(0);
                visitDSubState_ = 0;
                met_ = true;
                animate_ = true;
                if (eng::Alive(middle))
                    middle->SetVisitorDone(true);
            }
            return;
        default:
            return;
    }
}

}  // namespace game
