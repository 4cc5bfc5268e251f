// The walking scene's leader: it walks in place, stands while the music is stopped and answers an arrived
// walker with the state its pairing names.

#include "game/menu/grids/PartyLeader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/system/assets/ViewerLayoutRecord.h"
#include "game/system/assets/ViewerSpriteSet.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::grids::PartyLeader;
using testing_support::Child;

// Pose 8 is 32 × 32, the others 40 × 40, each named after its pose.
std::unique_ptr<game::ViewerSpriteSet> LeaderPoses() {
    auto set = std::make_unique<game::ViewerSpriteSet>();
    for (int pose = 0; pose < 10; ++pose) {
        // The smaller side makes the resize on pose 8 visible: 32 × 4.21 is 134.72, which rounded
        // up gives the 135 expected below.
        const float side = pose == 8 ? 32.0f : 40.0f;
        set->AddSprite(pose, eng::Sprite::Create("lead" + std::to_string(pose), eng::Rect(0, 0, side, side)));
    }
    return set;
}

// Runs one leader without any walker. The tests set the flags a walker would raise, such as
// arrived or changeDone, and watch the pose, scale and flags the leader gives back.
class PartyLeaderTest : public EngineTest {
protected:
    void SetUp() override {
        eng::Time::set_maximumDeltaTime(1.0f);
        eng::GameObject* scene = Child(nullptr, "Scene");
        backdrop = scene->AddComponent<game::grids::ScrollingBackdrop>();
        eng::GameObject* object = Child(scene, "Leader");
        leader = object->AddComponent<PartyLeader>();
        leader->image = Child(object, "Image")->AddComponent<eng::Image>();
        leader->backdrop = backdrop;
        tracks = scene->AddComponent<game::grids::MusicTrackList>();
        // Walking and the final answer both depend on this flag, so it starts set and a test
        // clears it to stop the music.
        tracks->playing = true;
        auto* walkScene = scene->AddComponent<game::grids::PartyWalkScene>();
        walkScene->trackList = tracks;
        leader->scene = walkScene;
        leader->SetSpriteSet(LeaderPoses());
        // Comes last, once image, backdrop, scene and poses are in place: it already shows a
        // walking pose, which the first test reads before any step.
        leader->Begin();
    }
    // The duration holds for a single frame. The engine frame runs first so that the leader's
    // update sees the new frame time.
    void Step(double seconds) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        leader->FrameUpdate();
    }
    // Gives an empty name when no sprite is set, so a missing pose fails the comparison instead of
    // crashing the test.
    std::string Shown() const {
        return leader->image->sprite() != nullptr ? leader->image->sprite()->name() : "";
    }

    game::grids::ScrollingBackdrop* backdrop = nullptr;
    PartyLeader* leader = nullptr;
    game::grids::MusicTrackList* tracks = nullptr;
};

TEST_F(PartyLeaderTest, WalksInPlaceAndStandsOnPoseEightSizedToItWhileTheMusicIsStopped) {
    EXPECT_EQ(leader->image->transform()->localPosition(), eng::Vector3(0.0f, 20.0f, 0.0f));
    EXPECT_EQ(Shown(), "lead9") << "state 0 shows frame 1 of the walking poses";
    // The first step shows pose 9 again, now raised by 4; the change to pose 8 comes with the
    // second step and back to 9 with the third.
    Step(0.26);
    EXPECT_EQ(Shown(), "lead9");
    EXPECT_FLOAT_EQ(leader->Y(), 4.0f);
    Step(0.26);
    EXPECT_EQ(Shown(), "lead8");

    Step(0.26);
    ASSERT_EQ(Shown(), "lead9");
    // The music stops on the raised pose 9, so both the pose and the height have to change to
    // reach the standing look.
    tracks->playing = false;
    Step(0.26);
    EXPECT_EQ(Shown(), "lead8");
    EXPECT_FLOAT_EQ(leader->Y(), 0.0f);
    EXPECT_EQ(dynamic_cast<eng::RectTransform*>(leader->image->transform())->sizeDelta(),
              eng::Vector2(135.0f, 135.0f));
}

TEST_F(PartyLeaderTest, TurnAnswerScalesAndPosesAndAnswersOnlyWhilePlaying) {
    leader->StartRoutine(2);
    Step(0.01);
    // The routine was already started and stepped once without effect on this flag; the next step
    // begins the answer, which clears stands until the routine is over.
    leader->arrived = true;
    Step(0.01);
    EXPECT_FALSE(leader->stands);
    Step(0.36);  // the first pause
    EXPECT_EQ(Shown(), "lead6") << "the frame counter starts at 4";
    // Scale and pose are collected tick by tick and compared as whole lists, so their order counts
    // as well. The leader shows poses 6 and 8 facing as before, turns to scale -1 on pose 0, then
    // turns back while still on pose 0.
    std::vector<float> scales;
    std::vector<std::string> poses;
    for (int i = 0; i < 4; ++i) {
        Step(0.16);
        scales.push_back(leader->transform()->localScale().x);
        poses.push_back(Shown());
    }
    EXPECT_EQ(scales, (std::vector<float>{1.0f, 1.0f, -1.0f, 1.0f}));
    EXPECT_EQ(poses, (std::vector<std::string>{"lead6", "lead8", "lead0", "lead0"}))
        << "the fourth tick ends on pose 0 alone";
    tracks->playing = false;
    // The pause runs out even though the music is stopped, which is why a step of only 0.01 is
    // enough for the answer once it plays again.
    Step(1.0);
    EXPECT_FALSE(leader->answered) << "the pause is over but the music is stopped";
    tracks->playing = true;
    Step(0.01);
    EXPECT_TRUE(leader->answered);
    EXPECT_TRUE(leader->stands);
}

TEST_F(PartyLeaderTest, PosesFiveAndOneAnswerTicksFiveAndOneAndEndsOnPoseZero) {
    leader->StartRoutine(3);
    leader->arrived = true;
    Step(0.01);
    Step(0.36);
    std::vector<std::string> poses;
    for (int i = 0; i < 3; ++i) {
        // Each step is one tick. The third shows pose 5 and swaps the frame list within the same
        // update, so only pose 0 can be seen from outside.
        Step(0.41);
        poses.push_back(Shown());
    }
    EXPECT_EQ(poses[0], "lead5");
    EXPECT_EQ(poses[1], "lead1");
    EXPECT_EQ(poses[2], "lead0") << "after the third tick (pose 5) the list of 0 and 1 shows 0";
}

TEST_F(PartyLeaderTest, ChangeOfPlacesHoldsUntilTheWalkerIsDoneAndThenResumesTheLandscape) {
    leader->StartRoutine(5);
    backdrop->paused = true;
    // Raised here on the walker's behalf: a walker in routine four sets this flag on taking the
    // leader's place, and changeDone once it has finished.
    leader->changeArrived = true;
    Step(0.01);
    EXPECT_EQ(Shown(), "lead2");
    // Ten steps make 5 seconds, far more than the pauses of about 0.6 that follow, so what holds
    // the pose is the flag and not a timer.
    for (int i = 0; i < 10; ++i)
        Step(0.5);
    EXPECT_EQ(Shown(), "lead2") << "holds while change-done is clear, even while the music plays";
    leader->changeDone = true;
    Step(0.01);
    EXPECT_EQ(Shown(), "lead5");
    for (int i = 0; i < 3; ++i)
        Step(0.61);
    EXPECT_FALSE(backdrop->paused);
    EXPECT_FALSE(leader->changeArrived);
    EXPECT_TRUE(leader->stands);
}

TEST_F(PartyLeaderTest, PickingDrawsAnyRowInTableOrderWhateverItsKeysAndNoneFromAnEmptyTable) {
    EXPECT_EQ(PartyLeader::PickCharacter({}), 0);
    // A fixed seed makes the 200 draws repeatable. The chance of missing one of three rows in that
    // many even draws is practically nil, and the gaps between the keys would expose a draw made
    // by key instead of by row.
    eng::Random::InitState(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(PartyLeader::PickCharacter({12, 40, 3}));
    EXPECT_EQ(drawn, (std::set<int>{3, 12, 40})) << "every row can be drawn, and nothing else";
}

TEST_F(PartyLeaderTest, LoadingPosesLeavesOutAMissingPoseWithAWarningAndNoCharacterKeepsTheSet) {
    game::ViewerLayoutRecord layout{"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"};
    std::map<std::string, eng::Sprite*> group;
    // Built only to ask which name belongs to which pose, since the viewer's pose order need not
    // follow the numbering of the layout's fields.
    const game::ViewerSpriteSet names(layout);
    for (int pose : {0, 2, 3, 4, 5, 6, 7, 8})
        group[names.GetName(pose)] = eng::Sprite::Create(names.GetName(pose));
    // Answers only for the group "hero" and captures the sprite map by reference, so the map has
    // to outlive the lookup.
    const PartyLeader::SpriteLookup lookup = [&](const std::string& which, const std::string& name) {
        auto it = group.find(name);
        return which == "hero" && it != group.end() ? it->second : nullptr;
    };
    // Kept as an address to compare with, not to read through, because loading replaces the set.
    // Character 0, the result of a draw from an empty table, must leave it in place.
    game::ViewerSpriteSet* before = leader->Set();
    leader->LoadSprites(layout, "hero", 0, lookup);
    EXPECT_EQ(leader->Set(), before) << "no character picked";

    leader->LoadSprites(layout, "hero", 2, lookup);
    ASSERT_NE(leader->Set(), before);
    EXPECT_EQ(leader->characterId, 2);
    EXPECT_EQ(leader->Set()->sprites.size(), 8u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "group hero"), 2u)
        << "poses 1 and 9 are missing: one line each";
    // The walking frames are poses 8 and 9. Pose 9 was not found, so the list holds pose 8 alone.
    leader->SetWalkFrames();
    ASSERT_EQ(leader->frames.size(), 1u) << "walks on the pose it has";
}

}  // namespace
