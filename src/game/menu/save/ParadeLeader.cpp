/*
 * Runs the leader's frame animation as a state machine whose callbacks choose a list of frames,
 * step through it on a timer and move through sub-states. Outside code steers it through flags
 * such as Arrived, VisitorInFront and VisitorDone, which the reactions poll as they update, while
 * Done and Walking report back. The timer, the frame counter and the frame list are shared by the
 * states, so a hand-over between phases has to leave them in a form the next phase can use. Start
 * must run before States is called, because it creates the state machine.
 */
#include "game/menu/save/ParadeLeader.h"

#include <cstddef>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/save/ParadeController.h"
#include "game/menu/save/ParadeHost.h"
#include "game/menu/save/PoseFrames.h"
#include "game/menu/save/SceneryScroller.h"
#include "game/menu/save/WalkingPoseSets.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace game {

namespace {

// Display kinds of the pose set the leader uses.
constexpr std::int32_t kLeaderPoses01 = 0;
constexpr std::int32_t kLeaderPose2 = 1;
constexpr std::int32_t kLeaderPoses34 = 2;
constexpr std::int32_t kLeaderWalk = 5;
constexpr std::int32_t kLeaderTurn = 6;
constexpr std::int32_t kLeaderPoses51 = 8;
constexpr std::int32_t kLeaderPoses50 = 11;
// This 8 and the 9 below are frame numbers looked up with GetName, not display kinds, so this is
// unrelated to the 8 of kLeaderPoses51.
constexpr std::int32_t kLeaderStanding = 8;
constexpr std::int32_t kLeaderRaisedFrame = 9;
constexpr float kLeaderBob = 4.0f;
constexpr float kLeaderRecoverExtra = 0.25f;
constexpr float kLeaderSwapTick = 0.6f;

}  // namespace

// Defined here, where ViewerSpriteSet is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
ParadeLeader::ParadeLeader() = default;
ParadeLeader::~ParadeLeader() = default;

void ParadeLeader::Start() {
    LoadSpriteSet();
    BuildStates();
    rect_ = dynamic_cast<eng::RectTransform*>(transform());
    states_->ChangeState(kWalk);
    if (eng::Image* shown = image.get(); eng::Alive(shown))
        shown->transform()->set_localPosition({0.0f, 20.0f, 0.0f});
}

std::optional<ParadeLeader::Pick> ParadeLeader::PickCharacter() const {
    const ParadeController* owner = parade.get();
    const ParadeHost* host = eng::Alive(owner) ? owner->Host() : nullptr;
    const RecordDictionary<WalkLeaderRecord>* table = host != nullptr ? host->LeaderTable() : nullptr;
    if (table == nullptr || table->empty())
        return std::nullopt;
    // Drawn by position, so a table whose keys do not run 1 to n still gives one of its records.
    const int at = RandomUtil::Range(static_cast<int>(table->size()));
    auto it = table->begin();
    std::advance(it, at);
    return Pick{it->GetId(), it->GetInt01()};
}

void ParadeLeader::LoadSpriteSet() {
    const ParadeController* owner = parade.get();
    if (!eng::Alive(owner))
        return;
    const std::optional<Pick> pick = PickCharacter();
    if (!pick)
        return;
    if (std::unique_ptr<ViewerSpriteSet> set =
            WalkingPoseSets::BuildSet(owner->Layout(), pick->characterId, "Parade leader"))
        set_ = std::move(set);
}

void ParadeLeader::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(-1);
    states_->AddState(
        kWalk, [this] { ShowWalkFrame(); }, [this] { StepFrame(); });
    states_->AddState(
        kReactionA, [this] { EnterReaction(reactionA_); },
        [this] { UpdateReaction(kReactionA, reactionA_); });
    states_->AddState(
        kReactionB, [this] { EnterReaction(reactionB_); },
        [this] { UpdateReaction(kReactionB, reactionB_); });
    states_->AddState(
        kReactionC, [this] { EnterReaction(reactionC_); },
        [this] { UpdateReaction(kReactionC, reactionC_); });
    states_->AddState(
        kStoppableWalk,
        [this] {
            stopped_ = 0;
            holdFlag_ = false;
            SetFrames(kLeaderWalk);
            done_ = false;
            walking_ = true;
        },
        [this] {
            // While stopped_ is set the held frame stays; this is the only state that looks at it,
            // so StopForVisitor holds the walk only here.
            if (stopped_ == 0)
                StepFrame();
        });
    states_->AddState(
        kReactionD,
        [this] {
            reactionDSubState_ = 0;
            SetFrames(kLeaderWalk);
            visitorInFront_ = false;
            visitorDone_ = false;
            reactionDTicks_ = 0;
            walking_ = true;
        },
        [this] { UpdateReactionD(); });
}

void ParadeLeader::Update() {
    // A leader who is not walking keeps updating with the music stopped, so a pose under way runs
    // on up to the steps that check Playing themselves. Only a walking leader falls through to the
    // standing frame.
    if (Playing() || !walking_) {
        if (states_ != nullptr)
            states_->Update();
        return;
    }
    eng::Image* shown = image.get();
    if (!eng::Alive(shown) || !eng::Alive(shown->sprite()))
        return;
    if (set_ != nullptr && !PoseFrames::ShowsName(shown, set_->GetName(kLeaderStanding)))
        PoseFrames::ShowPose(shown, set_.get(), kLeaderStanding);
    SetRectY(0.0f);
    PoseFrames::SizeToSprite(shown);
}

void ParadeLeader::UseWalkFrames() {
    SetFrames(kLeaderWalk);
}

void ParadeLeader::ShowWalkFrame() {
    SetFrames(kLeaderWalk);
    ShowFrame(counter_);
}

void ParadeLeader::StepFrame() {
    timer_ += eng::Time::deltaTime();
    if (timer_ < frameTime_)
        return;
    // Set to 0 instead of reduced by the frame time, so the surplus is dropped: at 0.1 s per
    // update and a frame time of 0.25 s, a step comes every third update, at 0.3 s.
    timer_ = 0.0f;
    ShowFrame(counter_);
    const bool raised =
        set_ != nullptr && PoseFrames::ShowsName(image.get(), set_->GetName(kLeaderRaisedFrame));
    SetRectY(raised ? kLeaderBob : 0.0f);
    ++counter_;
}

void ParadeLeader::StopForVisitor() {
    stopped_ = 1;
    SetFrames(kLeaderWalk);
    ShowFrame(0);
    SetRectY(0.0f);
    walking_ = false;
    SetPauseTargetPaused(true);
}

void ParadeLeader::ResumeAfterVisitor() {
    // The pause target is not released here; with walking_ true again, the parade's
    // ResumeSceneryIfLeaderWalking can set the scenery moving.
    stopped_ = 0;
    SetFrames(kLeaderWalk);
    ShowFrame(0);
    walking_ = true;
}

void ParadeLeader::SetSpriteSet(std::unique_ptr<ViewerSpriteSet> set) {
    // frames_ still holds the sprites of the former set until the next SetFrames or
    // SetSingleFrame.
    set_ = std::move(set);
}

std::int32_t ParadeLeader::CharacterId() const {
    return set_ != nullptr ? set_->extraValue : 0;
}

std::unique_ptr<ViewerSpriteSet> ParadeLeader::CopyOfSet() const {
    return set_ != nullptr ? std::make_unique<ViewerSpriteSet>(*set_) : nullptr;
}

bool ParadeLeader::Playing() const {
    const ParadeController* owner = parade.get();
    return eng::Alive(owner) && owner->IsPlaying();
}

void ParadeLeader::SetFrames(std::int32_t kind) {
    frames_ = PoseFrames::Of(set_.get(), kind);
}

void ParadeLeader::SetSingleFrame(std::int32_t frame) {
    frames_ = PoseFrames::One(set_.get(), frame);
}

void ParadeLeader::ShowFrame(std::int32_t index) {
    PoseFrames::Show(image.get(), frames_, index);
}

void ParadeLeader::SetRectY(float y) {
    if (eng::RectTransform* own = rect_.get(); eng::Alive(own))
        own->set_localPosition({own->localPosition().x, y, own->localPosition().z});
}

void ParadeLeader::SetPauseTargetPaused(bool paused) {
    const ParadeController* owner = parade.get();
    const ParadeHost* host = eng::Alive(owner) ? owner->Host() : nullptr;
    if (SceneryScroller* target = host != nullptr ? host->PauseTarget() : nullptr; eng::Alive(target))
        target->SetPaused(paused);
}

void ParadeLeader::EnterReaction(Reaction& reaction) {
    reaction.subState = 0;
    SetFrames(kLeaderWalk);
    walking_ = true;
    // Cleared so that an arrival left from an earlier visitor does not start the sequence at once.
    // done_ is left alone: apart from SetDone, only entering the stoppable walk clears it.
    arrived_ = false;
    reaction.ticks = 0;
}

// Reactions A, B and C: walk until a visitor arrives, (A and C) pause, play the pose ticks, then recover
// and signal done.
void ParadeLeader::UpdateReaction(std::int32_t which, Reaction& reaction) {
    const float dt = eng::Time::deltaTime();
    switch (reaction.subState) {
        case 0:
            if (!arrived_) {
                StepFrame();
                return;
            }
            arrived_ = false;
            SetRectY(0.0f);
            walking_ = false;
            timer_ = 0.0f;
            if (which == kReactionB) {
                // No pause: the turn starts on the arrival frame.
                reaction.subState = 2;
                // The counter is not advanced after this frame, so index 3 is shown on arrival and
                // again on the first tick; ticks 2 to 4 show 4, 5 and 6.
                counter_ = 3;
                SetFrames(kLeaderTurn);
                ShowFrame(counter_);
            } else {
                SetSingleFrame(0);
                ShowFrame(0);
                reaction.subState = 1;
            }
            return;
        case 1:
            timer_ += dt;
            // The time keeps adding up while the music is stopped, so a pause that is already over
            // ends on the first update with music.
            if (timer_ >= pauseTime_ && Playing()) {
                timer_ = 0.0f;
                reaction.subState = 2;
                if (which == kReactionA) {
                    SetFrames(kLeaderPoses34);
                    ShowFrame(counter_);
                } else {
                    SetFrames(kLeaderPoses51);
                    counter_ = 0;
                }
            }
            return;
        case 2: {
            timer_ += dt;
            if (timer_ >= reaction.tickTime) {
                ++reaction.ticks;
                timer_ = 0.0f;
                ShowFrame(counter_);
                ++counter_;
                if (which == kReactionB) {
                    const eng::Vector3 scale = transform()->localScale();
                    // Mirrored on tick 3 and turned back on tick 4, the last one, so the reaction
                    // ends with an x scale of 1.
                    transform()->set_localScale({reaction.ticks % 3 == 0 ? -1.0f : 1.0f, scale.y, scale.z});
                }
            }
            const std::int32_t limit = which == kReactionA ? 5 : which == kReactionB ? 4 : 3;
            // This takes at least 5 x 0.35 s = 1.75 s for A, 4 x 0.15 s = 0.6 s for B and 3 x 0.4
            // s = 1.2 s for C. A also needs the music and goes on ticking past 5 without it.
            if (reaction.ticks >= limit && (which != kReactionA || Playing())) {
                reaction.subState = 3;
                if (which == kReactionC) {
                    SetFrames(kLeaderPoses01);
                    ShowFrame(0);
                    reaction.ticks = 0;
                    // Starting at 0.35 s leaves C only 0.25 s of the 0.6 s recovery wait, while B,
                    // whose timer was just set to 0 by its last tick, waits all of it.
                    timer_ = pauseTime_;
                } else {
                    SetSingleFrame(0);
                    ShowFrame(0);
                    if (which == kReactionB)
                        reaction.ticks = 0;
                }
            }
            return;
        }
        case 3: {
            timer_ += dt;
            const float wait = which == kReactionA ? pauseTime_ : pauseTime_ + kLeaderRecoverExtra;
            if (timer_ >= wait && Playing()) {
                // 0.35 s exceeds the frame time of 0.25 s, so the walk steps on its next update
                // instead of waiting a whole frame.
                timer_ = pauseTime_;
                reaction.subState = 0;
                SetFrames(kLeaderWalk);
                done_ = true;
                walking_ = true;
            }
            return;
        }
        default:
            return;
    }
}

void ParadeLeader::UpdateReactionD() {
    switch (reactionDSubState_) {
        case 0:
            if (!visitorInFront_) {
                StepFrame();
                return;
            }
            reactionDSubState_ = 1;
            SetFrames(kLeaderPose2);
            ShowFrame(0);
            walking_ = false;
            return;
        case 1:
            if (visitorDone_) {
                reactionDSubState_ = 2;
                SetFrames(kLeaderPoses50);
                ShowFrame(0);
            }
            return;
        case 2:
            timer_ += eng::Time::deltaTime();
            if (timer_ >= kLeaderSwapTick) {
                const std::int32_t previous = reactionDTicks_;
                timer_ = 0.0f;
                ++reactionDTicks_;
                // Ticks 1 and 2 show a frame; the third only lets time pass, so the second frame
                // stays up until the walk returns.
                if (previous < 2)
                    ShowFrame(counter_);
                ++counter_;
            }
            if (reactionDTicks_ >= 3 && Playing()) {
                // Lowered before the return to sub-state 0, which would otherwise start the
                // exchange again on the next update.
                visitorInFront_ = false;
                reactionDSubState_ = 0;
                SetFrames(kLeaderWalk);
                ShowFrame(0);
                SetPauseTargetPaused(false);
                walking_ = true;
            }
            return;
        default:
            return;
    }
}

}  // namespace game
