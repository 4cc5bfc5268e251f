/*
 * Animates the party leader's image through a state machine: state 0 walks in place, states 1 to 3
 * answer an arrival with a pose sequence, state 4 holds still while a leap is near, and state 5
 * plays a change of look. Begin builds the machine and enters state 0, and FrameUpdate then runs
 * it frame by frame. The states share the phase, timer, tick count and frame list, so each entry
 * or phase change sets up what the next step reads. Flags such as `arrived` and `changeDone` bring
 * signals in, and `answered` reports a finished sequence.
 */
#include "game/menu/grids/PartyLeader.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/RandomUtil.h"
#include "game/menu/grids/FloatingSpriteField.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/menu/save/PoseFrames.h"
#include "game/system/assets/ViewerLayoutRecord.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace game::grids {

PartyLeader::PartyLeader() = default;
PartyLeader::~PartyLeader() = default;

// Answers 0 for an empty list, the value LoadSprites takes as no character.
std::int32_t PartyLeader::PickCharacter(const std::vector<std::int32_t>& characterIds) {
    if (characterIds.empty())
        return 0;
    const int k = RandomUtil::Range(static_cast<int>(characterIds.size()));
    return characterIds[static_cast<std::size_t>(k)];
}

void PartyLeader::LoadSprites(const ViewerLayoutRecord& layout, const std::string& group,
                              std::int32_t character, const SpriteLookup& lookup) {
    // Returns before anything is touched, so the former character and sprites stay.
    if (character == 0)
        return;
    auto set = std::make_unique<ViewerSpriteSet>(layout);
    characterId = character;
    for (std::int32_t pose = 0; pose < 10; ++pose) {
        const std::string name = set->GetName(pose);
        // A pose the layout leaves unnamed has nothing to find.
        if (name.empty())
            continue;
        // An empty lookup counts as a sprite not found, so each named pose is logged and left out.
        eng::Sprite* sprite = lookup ? lookup(group, name) : nullptr;
        if (sprite == nullptr) {
            eng::Debug::LogWarning(fmt::format(
                "The leader's pose {} ({} of group {}) is not there; it is left out", pose, name, group));
            continue;
        }
        set->AddSprite(pose, sprite);
    }
    // The set is handed over only once it is filled, so a half-loaded one is never in use.
    SetSpriteSet(std::move(set));
}

void PartyLeader::OnLeapApproach() {
    // A nonzero `leapNear` stops StepLeap from animating, so the first walk frame shown below
    // stays until OnLeapDone sets it back to 0.
    leapNear = 1;
    SetWalkFrames();
    ShowFirst();
    SetY(0.0f);
    stands = false;
    PauseBackdrop(true);
}

void PartyLeader::OnLeapDone() {
    leapNear = 0;
    SetWalkFrames();
    ShowFirst();
    stands = true;
}

namespace {

constexpr float kTurnPause = 0.25f;

}  // namespace

void PartyLeader::Begin() {
    // The machine must exist before state 0 can be entered, and building it again replaces the
    // former one.
    BuildStates();
    states_->ChangeState(0);
    if (FloatingSpriteField* field = floating.get(); eng::Alive(field))
        field->Begin();
    if (eng::Image* shown = image.get(); eng::Alive(shown))
        shown->transform()->set_localPosition({0.0f, 20.0f, 0.0f});
}

void PartyLeader::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    // This state has no entry or step action.
    states_->AddState(-1);
    states_->AddState(
        0,
        [this] {
            SetWalkFrames();
            ShowFrame();
        },
        [this] { IdleStep(); });
    states_->AddState(
        1, [this] { EnterAnswer(); }, [this] { StepPoses34(); });
    states_->AddState(
        2, [this] { EnterAnswer(); }, [this] { StepTurn(); });
    states_->AddState(
        3, [this] { EnterAnswer(); }, [this] { StepPoses51(); });
    states_->AddState(
        4, [this] { EnterLeap(); }, [this] { StepLeap(); });
    states_->AddState(
        5, [this] { EnterChange(); }, [this] { StepChange(); });
}

void PartyLeader::FrameUpdate() {
    // A sequence that has cleared `stands` keeps running when the music stops; one that has not is
    // only run while it plays.
    if (!RunState(Playing() || !stands)) {
        // With no sprite showing, the whole frame ends here and the floating field is not stepped
        // either.
        if (!ShowsASprite())
            return;
        if (StandOnPoseEight()) {
            SetY(0.0f);
            PoseFrames::SizeToSprite(image.get());
        }
    }
    if (FloatingSpriteField* field = floating.get(); eng::Alive(field))
        field->Step();
}

void PartyLeader::IdleStep() {
    Animate(idleFrameTime);
}

// States 1 to 3 wait for an arrival with the same entry.
void PartyLeader::EnterAnswer() {
    phase_ = 0;
    SetWalkFrames();
    stands = true;
    // An arrival signalled before the state was entered is dropped; only one that comes afterwards
    // starts the sequence.
    arrived = false;
    ticks_ = 0;
}

// Phase 0 of states 1 to 3: walk in place until a walker arrives. True once it has (phase 1 set up).
bool PartyLeader::AwaitArrival(bool lookBack) {
    if (!arrived) {
        IdleStep();
        return false;
    }
    // The signal is used up here, so one arrival starts one sequence.
    arrived = false;
    phase_ = 1;
    timer = 0.0f;
    if (lookBack) {
        frameCounter = 3;
        frames = PoseFrames::Of(set_.get(), PoseFrames::kLookBack);
        ShowFrame();
    } else {
        frames = PoseFrames::One(set_.get(), PoseFrames::kFacingPose);
        ShowFirst();
    }
    SetY(0.0f);
    // From here the sequence runs even without music, up to the points that ask for Playing().
    stands = false;
    return true;
}

// The last phase of states 1 to 3: after the pause, and while the music plays, the answer is given.
void PartyLeader::Finish(float pause) {
    // The time keeps adding up while the music is stopped, so a pause already served ends on the
    // first frame with music.
    timer += Delta();
    if (!Reached(pause) || !Playing())
        return;
    timer = frameTime;
    // Back in phase 0 the leader walks and waits for another arrival in the same state.
    phase_ = 0;
    SetWalkFrames();
    answered = true;
    stands = true;
}

// Faces the walker for one `frameTime`, runs five ticks of poses, then faces again for one more:
// at least seven times `frameTime` from arrival to answer.
void PartyLeader::StepPoses34() {
    switch (phase_) {
        case 0:
            AwaitArrival(false);
            return;
        case 1:
            timer += Delta();
            if (Reached(frameTime) && Playing()) {
                phase_ = 2;
                timer = 0.0f;
                frames = PoseFrames::Of(set_.get(), PoseFrames::kPoses34);
                ShowFrame();
            }
            return;
        case 2:
            timer += Delta();
            if (Reached(frameTime)) {
                ++ticks_;
                timer = 0.0f;
                ShowFrame();
                ++frameCounter;
                // Without music the ticks go on past five until it plays again. When the test
                // passes, the facing pose replaces the frame just shown in the same step.
                if (ticks_ >= 5 && Playing()) {
                    phase_ = 3;
                    frames = PoseFrames::One(set_.get(), PoseFrames::kFacingPose);
                    ShowFirst();
                }
            }
            return;
        default:
            Finish(frameTime);
            return;
    }
}

void PartyLeader::StepTurn() {
    switch (phase_) {
        case 0:
            AwaitArrival(true);
            return;
        case 1:
            timer += Delta();
            if (Reached(frameTime) && Playing()) {
                phase_ = 2;
                timer = 0.0f;
                frameCounter = 4;
                frames = PoseFrames::Of(set_.get(), PoseFrames::kLookBack);
                ShowFrame();
            }
            return;
        case 2:
            // Back, front, front, back: mirrored on the third tick.
            TurnStep(turnFrameTime, [](std::int32_t tick) { return tick % 3 == 0; });
            return;
        default:
            // The answer waits `kTurnPause` longer than the one in StepPoses34.
            Finish(frameTime + kTurnPause);
            return;
    }
}

void PartyLeader::StepPoses51() {
    switch (phase_) {
        case 0:
            AwaitArrival(false);
            return;
        case 1:
            timer += Delta();
            if (Reached(frameTime) && Playing()) {
                phase_ = 2;
                timer = 0.0f;
                frames = PoseFrames::Of(set_.get(), PoseFrames::kPoses51);
                // No frame is shown yet, so the facing pose stays until the first tick, one
                // `answerFrameTime` later.
                frameCounter = 0;
            }
            return;
        case 2:
            timer += Delta();
            if (Reached(answerFrameTime)) {
                ++ticks_;
                timer = 0.0f;
                ShowFrame();
                ++frameCounter;
                // The third tick's frame is replaced at once by the first of the closing poses, so
                // two frames of this sequence are seen. Unlike StepPoses34, this change does not
                // wait for the music.
                if (ticks_ >= 3) {
                    phase_ = 3;
                    ticks_ = 0;
                    // Finish waits for `frameTime + kTurnPause`. Starting the timer at `frameTime`
                    // leaves only the 0.25 of `kTurnPause` to pass.
                    timer = frameTime;
                    frames = PoseFrames::Of(set_.get(), PoseFrames::kPoses01);
                    ShowFirst();
                }
            }
            return;
        default:
            Finish(frameTime + kTurnPause);
            return;
    }
}

void PartyLeader::EnterLeap() {
    leapNear = 0;
    SetWalkFrames();
    // Finish raises this flag and EnterAnswer leaves it alone; entering the leap clears it.
    answered = false;
    stands = true;
}

// Walks in place before the leap comes near and again once it is done; in between the picture is
// left to OnLeapApproach.
void PartyLeader::StepLeap() {
    if (leapNear == 0)
        IdleStep();
}

void PartyLeader::EnterChange() {
    phase_ = 0;
    SetWalkFrames();
    // Both signals are cleared on entry, so only an arrival and a completion that come after it
    // count.
    changeArrived = false;
    changeDone = false;
    ticks_ = 0;
    stands = true;
}

void PartyLeader::StepChange() {
    switch (phase_) {
        case 0:
            if (!changeArrived) {
                IdleStep();
                return;
            }
            phase_ = 1;
            frames.clear();
            // By now the set is the walker's former look.
            frames = PoseFrames::Of(set_.get(), PoseFrames::kPose2);
            ShowFirst();
            stands = false;
            return;
        case 1:
            // The pose is held for as long as it takes `changeDone` to come, with or without
            // music.
            if (changeDone) {
                phase_ = 2;
                frames = PoseFrames::Of(set_.get(), PoseFrames::kPoses50);
                ShowFirst();
            }
            return;
        default:
            timer += Delta();
            if (Reached(changeFrameTime)) {
                ++ticks_;
                timer = 0.0f;
                // Ticks 1 and 2 show a frame; from tick 3 on the last one stays, however long the
                // music keeps the ending waiting.
                if (ticks_ <= 2)
                    ShowFrame();
                ++frameCounter;
            }
            if (ticks_ >= 3 && Playing()) {
                // Must be cleared before phase 0 runs again, or the next step would take the old
                // arrival for a new one.
                changeArrived = false;
                phase_ = 0;
                SetWalkFrames();
                ShowFirst();
                if (ScrollingBackdrop* landscape = backdrop.get(); eng::Alive(landscape))
                    landscape->paused = false;
                stands = true;
            }
            return;
    }
}

}  // namespace game::grids
