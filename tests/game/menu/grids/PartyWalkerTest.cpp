// A walker of the walking scene: it walks with the landscape, stands while the music is stopped, meets the
// leader in its routine and leaves past the right edge.

#include "game/menu/grids/PartyWalker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/menu/grids/BackdropStrip.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/system/assets/ViewerSpriteSet.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::grids::PartyLeader;
using game::grids::PartyWalker;
using testing_support::Child;

// Yields null when the transform is not a rectangle, so it is meant for objects known to have one.
eng::RectTransform* WalkerRect(eng::Transform* transform) {
    return dynamic_cast<eng::RectTransform*>(transform);
}
eng::RectTransform* WalkerRect(eng::Component* part) {
    return WalkerRect(part->transform());
}

// A set with the given poses, each a 32 × 32 sprite named after its pose.
std::unique_ptr<game::ViewerSpriteSet> PoseSet(const std::vector<int>& poses, const std::string& who) {
    // Only the listed poses are added, which lets a test model a character that lacks some of
    // them.
    auto set = std::make_unique<game::ViewerSpriteSet>();
    for (int pose : poses)
        set->AddSprite(pose, eng::Sprite::Create(who + std::to_string(pose), eng::Rect(0, 0, 32, 32)));
    return set;
}

// A leader 96 × 96 at x = 960 and one walker at the left, both on a running landscape.
class PartyWalkerTest : public EngineTest {
protected:
    void SetUp() override {
        eng::Time::set_maximumDeltaTime(1.0f);
        eng::GameObject* scene = Child(nullptr, "Scene");
        backdrop = scene->AddComponent<game::grids::ScrollingBackdrop>();
        backdrop->paused = false;
        auto* strip = scene->AddComponent<game::grids::BackdropStrip>();
        backdrop->strip = strip;
        for (const char* name : {"Piece0", "Piece1"})
            strip->pieces.emplace_back(WalkerRect(Child(scene, name)->transform()));
        eng::GameObject* leaderObject = Child(scene, "Leader");
        leader = leaderObject->AddComponent<PartyLeader>();
        leader->image = Child(leaderObject, "Image")->AddComponent<eng::Image>();
        // The leader's size and place supply the figures for the meetings: half the width, 48, is
        // where an exchange of places begins, and the height, 96, is the top of a jump.
        WalkerRect(leader->image.get())->set_sizeDelta({96.0f, 96.0f});
        leader->transform()->set_localPosition({960.0f, 0.0f, 0.0f});
        leader->backdrop = backdrop;
        leader->SetSpriteSet(PoseSet({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "lead"));

        eng::GameObject* walkerObject = Child(scene, "Walker");
        walker = walkerObject->AddComponent<PartyWalker>();
        walker->image = Child(walkerObject, "Image")->AddComponent<eng::Image>();
        walker->leader = leader;
        walker->backdrop = backdrop;
        tracks = scene->AddComponent<game::grids::MusicTrackList>();
        tracks->playing = true;
        walkScene = scene->AddComponent<game::grids::PartyWalkScene>();
        walkScene->trackList = tracks;
        walkScene->leader = leader;
        // Registers the walker in the scene's list, which is what a walker that leaves is removed
        // from. The references back to the scene are set separately below.
        walkScene->AddWalker(walker);
        walker->scene = walkScene;
        leader->scene = walkScene;
    }
    // The poses go in before Init, which picks the first walking frame from them and throws when
    // it has none.
    void Init(const std::vector<int>& poses = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        walker->SetSpriteSet(PoseSet(poses, "walk"));
        walker->Init();
    }
    // One frame of the given length: the landscape steps, then the walker.
    void Step(double seconds = 0.1) {
        // The order matters because a walking walker moves by 1.3 times the landscape's step of
        // the same frame. The leader is not updated here, so tests that need its answer set the
        // flag themselves.
        host.SetNextFrameDuration(seconds);
        Frames(1);
        backdrop->Step();
        walker->FrameUpdate();
    }
    std::string Shown() const {
        return walker->image->sprite() != nullptr ? walker->image->sprite()->name() : "";
    }
    float ScaleX() const { return walker->transform()->localScale().x; }

    game::grids::ScrollingBackdrop* backdrop = nullptr;
    PartyLeader* leader = nullptr;
    PartyWalker* walker = nullptr;
    game::grids::MusicTrackList* tracks = nullptr;
    game::grids::PartyWalkScene* walkScene = nullptr;
};

TEST_F(PartyWalkerTest, InitMirrorsAndSizesASmallSpriteAndRefusesASetWithoutWalkingPoses) {
    Init();
    EXPECT_EQ(walker->transform()->localScale(), eng::Vector3(-1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Shown(), "walk8") << "frame 0 of the walking poses";
    EXPECT_EQ(walker->image->transform()->localPosition(), eng::Vector3(0.0f, 20.0f, 0.0f))
        << "32 × 32 lifted";
    EXPECT_EQ(WalkerRect(walker->image.get())->sizeDelta(), eng::Vector2(135.0f, 135.0f))
        << "ceil(32 × 4.21)";

    // Poses 0 to 2 include neither 8 nor 9, so there is nothing to walk on; this is refused in the
    // same way as having no set at all.
    walker->SetSpriteSet(PoseSet({0, 1, 2}, "bare"));
    EXPECT_THROW(walker->Init(), eng::NullReferenceException);
    walker->SetSpriteSet(nullptr);
    EXPECT_THROW(walker->Init(), eng::NullReferenceException);
}

TEST_F(PartyWalkerTest, WalksFasterThanTheLandscapeRaisingPoseNineAndLeavesPastTheRightEdge) {
    Init();
    walker->StartRoutine(1);
    walker->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    Step(0.25);  // landscape step 120 × 0.25 = 30; walker 1.3 × 30
    EXPECT_FLOAT_EQ(walker->X(), 39.0f);
    EXPECT_EQ(Shown(), "walk9") << "frame counter 1 of (8, 9)";
    EXPECT_FLOAT_EQ(walker->Y(), 4.0f) << "pose 9 is drawn higher";
    Step(0.25);
    EXPECT_EQ(Shown(), "walk8");
    EXPECT_FLOAT_EQ(walker->Y(), 0.0f);

    // Past the leader (done) and close to the edge: a step of 0.2 from 1919.9 leaves.
    walker->done = true;
    walker->SetX(1919.9f);
    // Worked backwards from the wanted step: 0.2 / 1.3 is the landscape's share, and dividing by
    // the frame's 0.5 seconds turns it into a speed. The frame then carries the walker from 1919.9
    // to 1920.1, just over the edge.
    backdrop->speed = 0.2f / 1.3f / 0.5f;
    Step(0.5);
    EXPECT_TRUE(walkScene->Walkers().empty()) << "the scene lets the walker go";
    EXPECT_EQ(walker->State(), -1);
}

TEST_F(PartyWalkerTest, ACharacterWithoutPosesOneAndNineWalksOnPoseEightAlone) {
    Init({0, 2, 3, 4, 5, 6, 7, 8});
    walker->StartRoutine(1);
    walker->SetX(0.0f);
    // With pose 9 these frames would alternate between two poses and two heights, so a constant
    // pose and height show that the missing one is not merely drawn blank.
    for (int frame = 0; frame < 6; ++frame) {
        Step(0.25);
        EXPECT_EQ(Shown(), "walk8") << frame;
        EXPECT_FLOAT_EQ(walker->Y(), 0.0f) << frame;
    }
    EXPECT_GT(walker->X(), 0.0f) << "it walks all the same";
}

TEST_F(PartyWalkerTest, WithTheMusicStoppedAWalkingWalkerStandsOnPoseEightInPlace) {
    Init();
    walker->StartRoutine(1);
    // Starts on the raised pose 9 and at height 4, so standing has to reset both. The landscape is
    // not paused in this test, yet the walker's position must stay at 100.
    walker->transform()->set_localPosition({100.0f, 4.0f, 0.0f});
    walker->image->set_sprite(walker->Set()->GetSprite(9));
    tracks->playing = false;
    Step();
    EXPECT_EQ(Shown(), "walk8");
    EXPECT_FLOAT_EQ(walker->Y(), 0.0f);
    EXPECT_FLOAT_EQ(walker->X(), 100.0f);
}

TEST_F(PartyWalkerTest, RoutineOneStopsAtTheLeaderUntilItAnswersAndGoesOnWhileTheMusicIsStopped) {
    Init();
    // Replaces the 135 from Init by a round width, so the meeting point is 960 - 100 = 860.
    WalkerRect(walker->image.get())->set_sizeDelta({100.0f, 100.0f});
    walker->StartRoutine(1);
    walker->SetX(900.0f);
    // A free step would lead to 900 + 1.3 × 12 = 915.6, already beyond the meeting point, so the
    // walker is moved back to it and not just stopped.
    Step();
    EXPECT_FLOAT_EQ(walker->X(), 860.0f) << "put a width before the leader";
    EXPECT_TRUE(leader->arrived);
    EXPECT_TRUE(backdrop->paused);

    tracks->playing = false;  // a meeting phase goes on
    Step(0.3);
    EXPECT_EQ(Shown(), "walk8");
    // Set by hand as the leader's reply. This routine clears the flag when it takes the answer,
    // whereas routine two leaves it set.
    leader->answered = true;
    Step();
    EXPECT_FALSE(leader->answered);
    EXPECT_FALSE(backdrop->paused);
    EXPECT_TRUE(walker->done);
    // Once the meeting is over the walker is an ordinary walking one again, so a stop of the music
    // holds it from here on.
    EXPECT_TRUE(walker->standsWhenStopped);
}

TEST_F(PartyWalkerTest, RoutineTwoLooksBackWithScalesAndPosesInOrder) {
    Init();
    WalkerRect(walker->image.get())->set_sizeDelta({100.0f, 100.0f});
    walker->StartRoutine(2);
    walker->SetX(900.0f);
    Step();
    ASSERT_TRUE(leader->arrived);
    Step(0.6);  // the pause before looking back
    // The walker faces its walking direction at scale -1, so the change to 1 from the second tick
    // on is the look back. Poses are collected alongside to tie each one to its scale.
    std::vector<float> scales;
    std::vector<std::string> poses;
    for (int i = 0; i < 4; ++i) {
        Step(0.16);
        scales.push_back(ScaleX());
        poses.push_back(Shown());
    }
    EXPECT_EQ(scales, (std::vector<float>{-1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(poses, (std::vector<std::string>{"walk0", "walk6", "walk8", "walk0"}));

    Step(0.31);
    EXPECT_FALSE(walker->done) << "waits for the answer";
    leader->answered = true;
    Step(0.01);
    EXPECT_TRUE(walker->done);
    EXPECT_TRUE(leader->answered) << "left set";
    EXPECT_FALSE(backdrop->paused);
}

TEST_F(PartyWalkerTest, RoutineThreeJumpsOverTheLeaderAndLandsOnlyWhilePlaying) {
    Init();
    WalkerRect(walker->image.get())->set_sizeDelta({100.0f, 100.0f});
    walker->StartRoutine(3);
    walker->SetX(850.0f);
    // The step leads to 850 + 15.6 = 865.6, close enough to the leader to set leapNear, the flag
    // that tells it a jump is coming.
    Step();
    EXPECT_EQ(leader->leapNear, 1) << "came near";
    EXPECT_TRUE(backdrop->paused) << "the leader stops the landscape";
    int frames = 0;
    // The limit of 100 frames turns a walker that does not reach the leader into a failed check
    // instead of an endless loop.
    while (walker->X() < 960.0f && frames < 100) {
        Step();
        ++frames;
    }
    ASSERT_FLOAT_EQ(walker->X(), 960.0f) << "set to the leader";
    // The climb counts frames and not seconds, so very short steps do. 12 × 8 is exactly 96, which
    // does not yet count as past the top; only the next frame's 104 does.
    for (int i = 0; i < 12; ++i)
        Step(0.01);
    EXPECT_FLOAT_EQ(walker->Y(), 96.0f) << "8 units a frame: not past 96 after 12 frames";
    Step(0.01);
    EXPECT_FLOAT_EQ(walker->Y(), 96.0f) << "104 in the 13th frame, set to the leader's height";
    Step(0.01);
    EXPECT_FLOAT_EQ(walker->Y(), 96.0f) << "at the top: the turn-over frames";
    EXPECT_EQ(Shown(), "walk6");
    Step(0.16);
    Step(0.16);
    tracks->playing = false;
    // The descent reaches the ground while the music is stopped, and only the end of the routine
    // waits. One more frame with the music on then completes it and releases both leapNear and the
    // landscape.
    for (int i = 0; i < 20; ++i)
        Step(0.01);
    EXPECT_FLOAT_EQ(walker->Y(), 0.0f);
    EXPECT_FALSE(walker->done) << "lands only while the music plays";
    tracks->playing = true;
    Step(0.01);
    EXPECT_TRUE(walker->done);
    EXPECT_EQ(leader->leapNear, 0);
    EXPECT_FALSE(backdrop->paused);
}

TEST_F(PartyWalkerTest, RoutineFourTakesTheLeadersPlaceAndSignalsWhenDone) {
    Init();
    walker->StartRoutine(4);
    walker->SetX(890.0f);
    Step(0.1);  // 890 + 1.3 × 12 = 905.6: not past 960 − 48
    EXPECT_EQ(leader->changeArrived, false);
    // The second step would give 905.6 + 15.6 = 921.2, past the limit of 912, so the walker is
    // placed on the leader and the exchange starts.
    Step(0.1);
    EXPECT_FLOAT_EQ(walker->X(), 960.0f) << "set to the leader once past half its width";
    // The pose sets themselves change owners, so from here on each of the two draws its poses from
    // the other's former set.
    EXPECT_EQ(leader->Set()->GetSprite(0)->name(), "walk0") << "the two exchanged looks";
    EXPECT_EQ(walker->Set()->GetSprite(0)->name(), "lead0");
    EXPECT_TRUE(leader->changeArrived);
    EXPECT_EQ(Shown(), "lead2") << "the walker now wears the leader's look";
    Step(1.0);
    EXPECT_EQ(Shown(), "lead5");
    Step(0.61);
    Step(0.61);
    // This is the flag the leader's routine five holds its pose for, so the walker must set it or
    // the leader would not go on.
    EXPECT_TRUE(leader->changeDone);
    EXPECT_TRUE(walker->done);
}

}  // namespace
