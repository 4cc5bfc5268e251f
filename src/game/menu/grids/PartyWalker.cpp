/*
 * Moves one party member across the scene, through a meeting with the leader and off the right
 * edge. Each routine is a state whose step switches on phase_: phase 0 walks, the later phases
 * play the meeting, and a return to phase 0 with done set walks the member off without meeting
 * again. The leader and the backdrop are reached through flags and a few calls: the walker reports
 * its arrival, pauses the landscape and waits for an answer, a landing or a timer. Init must come
 * first, as it builds the states that the routines and Leave use.
 */
#include "game/menu/grids/PartyWalker.h"

#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/menu/save/PoseFrames.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace game::grids {

namespace {

// Added to meetingFrameTime for the first held look of routine 2 only.
constexpr float kLookBackPause = 0.25f;

// Gives 0 for a missing image or one without a RectTransform; callers use the result as a distance
// without checking it.
float RectWidth(const eng::Image* image) {
    if (!eng::Alive(image))
        return 0.0f;
    const auto* rect = dynamic_cast<const eng::RectTransform*>(image->transform());
    return rect != nullptr ? rect->rect().width : 0.0f;
}

float RectHeight(const eng::Image* image) {
    if (!eng::Alive(image))
        return 0.0f;
    const auto* rect = dynamic_cast<const eng::RectTransform*>(image->transform());
    return rect != nullptr ? rect->rect().height : 0.0f;
}

}  // namespace

PartyWalker::PartyWalker() = default;
PartyWalker::~PartyWalker() = default;

// Throws when the set is missing or has no walking poses. The first frame is shown before the size
// is read, because the position and the size both come from the sprite on display.
void PartyWalker::Init() {
    if (set_ == nullptr || !set_->HasSprites(PoseFrames::kWalking))
        throw eng::NullReferenceException("The walker " + gameObject()->name() + " has no walking poses");
    BuildStates();
    transform()->set_localScale({-1.0f, 1.0f, 0.0f});
    SetWalkFrames();
    PoseFrames::Show(image.get(), frames, 0);
    eng::Image* shown = image.get();
    if (!eng::Alive(shown) || !eng::Alive(shown->sprite()))
        return;
    const eng::Rect& pixels = shown->sprite()->rect();
    // A sprite of exactly 32 by 32 pixels is placed 20 units up; a sprite of another size sits at
    // 0.
    const bool small = pixels.width == 32.0f && pixels.height == 32.0f;
    shown->transform()->set_localPosition({0.0f, small ? 20.0f : 0.0f, 0.0f});
    PoseFrames::SizeToSprite(shown);
}

// The keys are the walkerRoutine numbers of a pairing. State -1 has no callbacks, so a walker put
// there by Leave does nothing more.
void PartyWalker::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(-1);
    states_->AddState(
        1, [this] { EnterStop(); }, [this] { StepStop(); });
    states_->AddState(
        2, [this] { EnterLookBack(); }, [this] { StepLookBack(); });
    states_->AddState(
        3, [this] { EnterJump(); }, [this] { StepJump(); });
    states_->AddState(
        4, [this] { EnterChange(); }, [this] { StepChange(); });
}

// With the music stopped, the step still runs while standsWhenStopped is false. The routines clear
// it for the length of a meeting and set it again afterwards, so a meeting goes on in silence but
// a plain walk halts in the standing pose.
void PartyWalker::FrameUpdate() {
    if (RunState(Playing() || !standsWhenStopped))
        return;
    // A walker without a shown sprite has nothing to stand on.
    if (!ShowsASprite())
        return;
    StandOnPoseEight();
    SetY(0.0f);
}

// Returns true when the walker has left. The caller must then return at once, since the object is
// already being destroyed and its state is -1.
bool PartyWalker::WalkStep() {
    ApplyScale();
    const float step = eng::Alive(backdrop.get()) ? backdrop->CurrentStep() : 0.0f;
    SetX(X() + speedFactor * step);
    if (X() >= kScreenRight) {
        Leave();
        return true;
    }
    Animate(walkFrameTime);
    return false;
}

// Gives 0 without a live leader, as do LeaderWidth and LeaderHeight, so a jump can still run its
// course around x = 0 and y = 0.
float PartyWalker::LeaderX() const {
    return eng::Alive(leader.get()) ? leader->transform()->localPosition().x : 0.0f;
}

float PartyWalker::LeaderWidth() const {
    return eng::Alive(leader.get()) ? RectWidth(leader->image.get()) : 0.0f;
}

float PartyWalker::LeaderHeight() const {
    return eng::Alive(leader.get()) ? RectHeight(leader->image.get()) : 0.0f;
}

float PartyWalker::Width() const {
    return RectWidth(image.get());
}

// True when the distance between the two positions is below the walker's own width. With the
// leader at (0, 0) and a width of 32, a walker at x = -31 meets it and one at x = -32 does not; a
// width of 0 never meets. A true result also means the leader is alive, which is why callers then
// use it unchecked.
bool PartyWalker::MeetsLeader() const {
    if (!eng::Alive(leader.get()))
        return false;
    const eng::Vector3 at = leader->transform()->localPosition();
    const float dx = X() - at.x;
    const float dy = Y() - at.y;
    return std::sqrt(dx * dx + dy * dy) < Width();
}

void PartyWalker::ApplyScale() {
    transform()->set_localScale({scaleX, scaleY, 0.0f});
}

// The scene drops its first entry, not this walker by name, so this relies on the leaving walker
// being the oldest.
void PartyWalker::Leave() {
    states_->ChangeState(-1);
    eng::Object::Destroy(gameObject());
    // The scene's oldest walker is the one that leaves: one walks at a time.
    if (PartyWalkScene* owner = scene.get(); eng::Alive(owner))
        owner->RemoveFirstWalker();
}

// Routine 1: stop at the leader and wait for its answer.
void PartyWalker::EnterStop() {
    phase_ = 0;
    done = false;
    // An answer left over from an earlier meeting would otherwise release the walker as soon as it
    // stops.
    if (eng::Alive(leader.get()))
        leader->answered = false;
    SetWalkFrames();
    SetY(0.0f);
    standsWhenStopped = true;
    ShowFirst();
}

void PartyWalker::StepStop() {
    if (phase_ == 0) {
        if (WalkStep())
            return;
        if (!done && MeetsLeader()) {
            phase_ = 1;
            // Placed exactly one width left of the leader, so the two stand side by side however
            // far the last step went.
            SetX(LeaderX() - Width());
            PauseBackdrop(true);
            leader->arrived = true;
            frames = PoseFrames::One(set_.get(), PoseFrames::kStandingPose);
            SetY(0.0f);
            standsWhenStopped = false;
        }
        return;
    }
    // The answer is consumed here, the landscape is released, and done keeps MeetsLeader from
    // stopping the walker again as it passes the leader.
    if (eng::Alive(leader.get()) && leader->answered) {
        leader->answered = false;
        PauseBackdrop(false);
        phase_ = 0;
        done = true;
        SetWalkFrames();
        standsWhenStopped = true;
        return;
    }
    timer += Delta();
    if (timer >= meetingFrameTime) {
        timer = 0.0f;
        ShowFrame();
        ++frameCounter;
    }
}

// Routine 2: stop, look back and forth, then wait for the leader's answer.
void PartyWalker::EnterLookBack() {
    phase_ = 0;
    SetWalkFrames();
    if (eng::Alive(leader.get()))
        leader->answered = false;
    done = false;
    SetY(0.0f);
    standsWhenStopped = true;
    ShowFirst();
}

void PartyWalker::StepLookBack() {
    switch (phase_) {
        case 0:
            if (WalkStep())
                return;
            if (!done && MeetsLeader()) {
                phase_ = 1;
                SetX(LeaderX() - Width());
                PauseBackdrop(true);
                leader->arrived = true;
                timer = 0.0f;
                // The held look starts from frame 3, while the turn in phase 2 starts again from
                // frame 0.
                frameCounter = 3;
                frames = PoseFrames::Of(set_.get(), PoseFrames::kLookBack);
                ShowFrame();
                SetY(0.0f);
                standsWhenStopped = false;
            }
            return;
        case 1:
            timer += Delta();
            if (timer >= meetingFrameTime + kLookBackPause) {
                phase_ = 2;
                timer = 0.0f;
                frameCounter = 0;
                frames = PoseFrames::Of(set_.get(), PoseFrames::kLookBack);
                ShowFrame();
                const eng::Vector3 scale = transform()->localScale();
                // Only the x scale changes, to face the other way; y and z keep their values.
                transform()->set_localScale({-1.0f, scale.y, scale.z});
            }
            return;
        case 2:
            // Mirrored on the first tick only.
            TurnStep(turnFrameTime, [](std::int32_t tick) { return tick == 1; });
            return;
        default:
            timer += Delta();
            // An answer that comes early is kept waiting until meetingFrameTime has passed. The
            // flag is not cleared here; entering routine 1 or 2 clears it.
            if (timer >= meetingFrameTime && eng::Alive(leader.get()) && leader->answered) {
                timer = meetingFrameTime;
                phase_ = 0;
                SetWalkFrames();
                done = true;
                PauseBackdrop(false);
                standsWhenStopped = true;
            }
            return;
    }
}

// Routine 3: jump over the leader.
void PartyWalker::EnterJump() {
    phase_ = 0;
    jumpFrameTime = 0.15f;
    ticks_ = 0;
    near_ = false;
    atTop_ = false;
    SetWalkFrames();
    ShowFirst();
    SetY(0.0f);
    standsWhenStopped = true;
}

void PartyWalker::StepJump() {
    if (phase_ == 0) {
        ApplyScale();
        ScrollingBackdrop* landscape = backdrop.get();
        const bool alive = eng::Alive(landscape);
        const float speed = alive ? landscape->speed : 0.0f;
        // The landscape stops while the walker is still approaching, so the walker needs its own
        // movement to reach the leader. With speedFactor 1.5, speed 100 and a frame of 0.02 s it
        // moves 3 units while the landscape scrolls, and (1.5 - 0.5) * 100 * 0.02 = 2 units once
        // it is paused. The second branch also serves after the landing, as near_ stays set.
        if (alive && !landscape->paused)
            SetX(X() + Delta() * speed * speedFactor);
        else if (near_)
            SetX(X() + (speedFactor - 0.5f) * speed * Delta());
        if (!done) {
            // near_ makes this a single call, though the walker stays within reach for many
            // frames.
            if (!near_ && MeetsLeader()) {
                near_ = true;
                leader->OnLeapApproach();
            }
            if (X() > LeaderX()) {
                SetX(LeaderX());
                phase_ = 1;
                PauseBackdrop(true);
                timer = 0.0f;
                frameCounter = 0;
                SetWalkFrames();
                ShowFirst();
                SetY(0.0f);
                standsWhenStopped = false;
                return;
            }
        }
        if (X() >= kScreenRight) {
            Leave();
            return;
        }
        Animate(walkFrameTime);
        return;
    }
    if (phase_ == 1) {
        if (!atTop_) {
            // The rise is a fixed step per frame, not scaled by time. With jumpStep 4 and a leader
            // 32 high, the ninth frame gives 36, which is cut back to 32 and ends the rise.
            SetY(Y() + jumpStep);
            const float height = LeaderHeight();
            if (Y() > height) {
                frames = PoseFrames::Of(set_.get(), PoseFrames::kTurnOver);
                SetY(height);
                // The first turn frame shows in the next frame.
                timer = meetingFrameTime;
                atTop_ = true;
            }
            return;
        }
        timer += Delta();
        if (timer >= jumpFrameTime) {
            ++ticks_;
            timer = 0.0f;
            ShowFrame();
            ++frameCounter;
        }
        // Three turn frames are shown at the top; the third raises ticks_ to 3 and the fall begins
        // in the next frame.
        if (ticks_ > 2) {
            ticks_ = 0;
            phase_ = 2;
        }
        return;
    }
    SetY(Y() - jumpStep);
    // The landing height is the leader's current y, or 0 without a leader.
    const float ground = eng::Alive(leader.get()) ? leader->Y() : 0.0f;
    if (Y() > ground)
        return;
    SetY(ground);
    timer = 0.0f;
    // While the music is stopped the walker waits on the ground: each frame takes one step down
    // and is set back to ground level before it returns here.
    if (!Playing())
        return;
    done = true;
    phase_ = 0;
    SetWalkFrames();
    ShowFirst();
    PauseBackdrop(false);
    if (eng::Alive(leader.get()))
        leader->OnLeapDone();
    standsWhenStopped = true;
}

// Routine 4: change places with the leader.
void PartyWalker::EnterChange() {
    phase_ = 0;
    SetWalkFrames();
    SetY(0.0f);
    standsWhenStopped = true;
    ShowFirst();
}

void PartyWalker::StepChange() {
    switch (phase_) {
        case 0: {
            ApplyScale();
            ScrollingBackdrop* landscape = backdrop.get();
            const float step = eng::Alive(landscape) ? landscape->CurrentStep() : 0.0f;
            // Before the change the walker moves with the landscape. Afterwards, while the
            // landscape gives no step, it moves at the part of its speed above the landscape's:
            // speedFactor 1.5 and speed 100 give 50 units a second.
            if (step != 0.0f || !done)
                SetX(X() + step * speedFactor);
            else if (Playing())
                SetX(X() + Delta() * (speedFactor - 1.0f) * landscape->speed);
            // Starts half the leader's width early: with the leader at 0 and 32 wide, any x above
            // -16 counts, and the walker is then set to 0.
            if (!done && eng::Alive(leader.get()) && X() > LeaderX() - 0.5f * LeaderWidth()) {
                SetX(LeaderX());
                PauseBackdrop(true);
                phase_ = 1;
                // The swap exchanges with the scene's first walker, so this walker must be at the
                // front of the list. It comes before the new frames are taken from set_ and before
                // the leader is told of the arrival.
                if (PartyWalkScene* owner = scene.get(); eng::Alive(owner))
                    owner->SwapLeaderAndFirstWalker();
                leader->changeArrived = true;
                frames.clear();
                frames = PoseFrames::Of(set_.get(), PoseFrames::kPose2);
                ShowFirst();
                SetY(0.0f);
                standsWhenStopped = false;
                return;
            }
            if (X() >= kScreenRight) {
                Leave();
                return;
            }
            Animate(meetingFrameTime);
            return;
        }
        case 1:
            changeTimer_ += Delta();
            // changeTimer_ runs on while the music is stopped, so once changeWait has passed the
            // next phase starts on the first frame with music.
            if (changeTimer_ >= changeWait && Playing()) {
                changeTimer_ = 0.0f;
                phase_ = 2;
                frames = PoseFrames::Of(set_.get(), PoseFrames::kPoses50);
                ShowFirst();
            }
            return;
        default:
            timer += Delta();
            if (timer >= changeFrameTime) {
                ++ticks_;
                timer = 0.0f;
                // The tick count also grows while the music is stopped; past 2 the last pose
                // simply stays on display.
                if (ticks_ <= 2)
                    ShowFrame();
                ++frameCounter;
            }
            // Ends after two ticks, but only with the music playing. The landscape is not released
            // here; changeDone tells the leader that this side has finished, and phase 0 can carry
            // the walker off in the meantime.
            if (ticks_ >= 2 && Playing()) {
                ticks_ = 0;
                timer = 0.0f;
                SetWalkFrames();
                ShowFirst();
                phase_ = 0;
                done = true;
                standsWhenStopped = true;
                if (eng::Alive(leader.get()))
                    leader->changeDone = true;
            }
            return;
    }
}

}  // namespace game::grids
