// The parade over the sample's characters: its sprite sets per leader and visitor record (a visitor record
// that does not pair is left out, the parade goes on), its update order and the calls the player makes on it.

#include "game/menu/save/ParadeController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/save/ParadeTestSupport.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace {

using game::ParadeLeader;
using game::ParadeVisitor;

// Runs a ParadeController on the shared stage against loaded master data, with its leader and
// visitor tables parsed from short CSV texts held by the stub host. A test fills the host first,
// since the parade takes its tables and layout from there, then steps the parade through Frame,
// which sets the length of the next engine frame, runs it and updates the parade by hand. Results
// are read back from the sprite sets, the visitor list, the states of leader and scroller, and the
// counts of console messages.
class ParadeControllerTest : public MasterDataTestBase {
protected:
    void SetUp() override { ASSERT_TRUE(LoadAll()); }
    // The duration is set before the frame runs, so that the update after it works with that step.
    // With the default 0.125 s, the stage's speed of 100 and a visitor's factor of 1.3, one call
    // moves a walking visitor by 16.25.
    void Frame(double seconds = 0.125) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        stage.parade->Update();
    }

    parade_test::Stage stage;
};

TEST_F(ParadeControllerTest, ABadlyPairedVisitorRecordIsLeftOutWithAWarningAndTheOthersStay) {
    // The keys skip from 1 to 3, which costs a warning, yet both leaders are kept. Of the
    // visitors, record 2 fails on its states (visit 1 with reaction 4), while record 5 has states
    // that pair (2 with 2) but a character the master data lacks, so 1, 3 and 4 remain.
    stage.host.leaders = game::MasterRecord::Parse<game::WalkLeaderRecord>("id,characterId\n1,1\n3,2\n");
    stage.host.visitors = game::MasterRecord::Parse<game::WalkPairingRecord>(
        "id,characterId,walkerRoutine,leaderRoutine\n1,2,1,1\n2,3,1,4\n3,4,3,4\n4,3,4,5\n5,99,2,2\n");
    const auto layout = eng::TextAsset::Create("layout", "{\"Image1\": \"idle\", \"Image3\": \"walk\"}");
    stage.host.layout = layout;
    for (const char* pose : {"idle", "walk"})
        loader->TryLoadByName<eng::Sprite>("chara.ada", pose, false);
    // The wait comes before the sets are built, because the checks below want frames 0 and 8 of
    // the first leader's set to hold loaded sprites.
    ASSERT_TRUE(host.RunUntil(
        [] { return game::AssetNameListTableB::GetDirect<eng::Sprite>("chara.ada", "walk") != nullptr; },
        30));
    stage.parade->ReadLayout();
    stage.parade->BuildSpriteSets();

    std::vector<std::int32_t> leaders;
    for (const auto& set : stage.parade->LeaderSpriteSets())
        leaders.push_back(set->extraValue);
    EXPECT_EQ(leaders, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(stage.parade->LeaderSpriteSets()[0]->title, "chara.ada");
    EXPECT_EQ(stage.parade->LeaderSpriteSets()[0]->GetName(8), "walk")
        << "the layout's third name is frame 8";
    EXPECT_EQ(console().Count(eng::LogType::Warning, "leader record 3 breaks the keys 1 to 2"), 1u);

    // Each row is the record's key, character, visitor state and leader state, then the character
    // stored in the set itself. In 3, 4, 3, 4, 4 the last 4 repeats the character, so a set
    // attached to the wrong record would show up here.
    std::vector<std::vector<std::int32_t>> visitors;
    for (const game::VisitorSpriteSet& entry : stage.parade->VisitorSpriteSets())
        visitors.push_back({entry.record.flag, entry.record.characterId, entry.record.visitorState,
                            entry.record.leaderState, entry.set->extraValue});
    EXPECT_EQ(visitors,
              (std::vector<std::vector<std::int32_t>>{{1, 2, 1, 1, 2}, {3, 4, 3, 4, 4}, {4, 3, 4, 5, 3}}));
    EXPECT_EQ(console().Count(eng::LogType::Warning,
                              "visitor record 2 is left out: visit 1 does not pair with leader reaction 4"),
              1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "character 99 is not in the master data"), 1u);
    // Only Ada's poses are loaded here: the others' sets keep empty frames, each named in one warning.
    EXPECT_NE(stage.parade->LeaderSpriteSets()[0]->GetSprite(0), nullptr);
    EXPECT_NE(stage.parade->LeaderSpriteSets()[0]->GetSprite(8), nullptr);
    // The open bracket narrows the search to the message about missing frames, which puts the
    // character in brackets after the record number.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "leader record 1 ("), 0u);
    EXPECT_EQ(console().Count(eng::LogType::Warning,
                              "visitor record 3 (character 4, group 'chara.dorn') lacks the "
                              "frames 'idle', 'walk'; they stay empty"),
              1u);
}

TEST_F(ParadeControllerTest, OverTheSampleCharactersAVisitorWalksInMeetsTheLeaderAndWalksOff) {
    // A single leader record makes the random draw certain: character 1, whatever the seed.
    stage.host.leaders = game::MasterRecord::Parse<game::WalkLeaderRecord>("id,characterId\n1,1\n");
    stage.host.visitors = game::MasterRecord::Parse<game::WalkPairingRecord>(
        "id,characterId,walkerRoutine,leaderRoutine\n1,2,2,2\n2,3,1,5\n");
    const auto layout = eng::TextAsset::Create("layout", "{\"Image1\": \"idle\", \"Image3\": \"walk\"}");
    stage.host.layout = layout;
    stage.parade->Start();
    EXPECT_EQ(stage.leader->CharacterId(), 1);
    ASSERT_EQ(stage.parade->VisitorSpriteSets().size(), 1u) << "record 2 does not pair and is left out";
    ASSERT_EQ(stage.spawner->Queue().size(), 1u);
    stage.scroller->SetPaused(false);  // as the track player does when a track plays

    // The visitor list is empty before the first entry as well as after the exit, so seen has to
    // come first; without it left would be true at once. met is latched because the visitor can no
    // longer be asked through the list once it is off it. The loop gives the walk at most 400 ×
    // 0.125 = 50 s.
    bool seen = false;
    bool met = false;
    bool left = false;
    for (int frame = 0; frame < 400 && !left; ++frame) {
        Frame();
        if (!stage.parade->Visitors().empty()) {
            seen = true;
            met = met || stage.parade->Visitors()[0]->Met();
        }
        left = seen && stage.parade->Visitors().empty();
    }
    EXPECT_TRUE(met) << "the spin and the leader's reaction B end";
    EXPECT_TRUE(left) << "past the stage's end";
    EXPECT_TRUE(stage.leader->Walking());
}

TEST_F(ParadeControllerTest, StartWithoutTablesStandsAndStatesNeedAVisitor) {
    stage.parade->Start();
    EXPECT_TRUE(stage.scroller->IsPaused());
    EXPECT_EQ(stage.leader->States().CurrentKey(), ParadeLeader::kWalk);
    EXPECT_TRUE(stage.parade->Visitors().empty());
    EXPECT_EQ(console().Count(eng::LogType::Error, "the layout 'viewer_layout/layout' is not loaded"), 1u);

    // The last two values are the visitor's state and the leader's. They are applied as a pair, so
    // without a visitor the leader keeps its walk as well.
    stage.parade->SetStates({0, 1, ParadeVisitor::kVisitA, ParadeLeader::kReactionB});
    EXPECT_EQ(stage.leader->States().CurrentKey(), ParadeLeader::kWalk) << "no visitor: nothing";
    for (int frame = 0; frame < 16; ++frame)
        Frame();
    EXPECT_TRUE(stage.parade->Visitors().empty()) << "no visitor sets: the spawner only refills";
}

TEST_F(ParadeControllerTest, VisitorsAreUpdatedNewestFirstAndTheOldestLeavingTakesOnlyItselfOff) {
    stage.leader->SetSpriteSet(parade_test::PoseSet("lead"));
    stage.leader->Start();
    // At x = 5000 the leader is beyond the stage's end, so neither visitor meets it and both
    // simply walk.
    stage.leader->transform()->set_localPosition({5000.0f, 0.0f, 0.0f});
    stage.scroller->SetPaused(false);
    ParadeVisitor* oldest = stage.MakeVisitor(parade_test::PoseSet("old"));
    stage.parade->SetStates({0, 1, ParadeVisitor::kVisitA, ParadeLeader::kReactionA});
    ParadeVisitor* newest = stage.MakeVisitor(parade_test::PoseSet("new"));
    stage.parade->SetStates({0, 1, ParadeVisitor::kVisitA, ParadeLeader::kReactionA});
    oldest->transform()->set_localPosition({1915.0f, 0.0f, 0.0f});
    newest->transform()->set_localPosition({100.0f, 0.0f, 0.0f});
    // The oldest steps from 1915 to 1931.25, past 1920, and leaves the list while the update is
    // still going through it. Going from the back, the newest has had its turn before index 0
    // vanishes and it slides down. From the front it could be skipped and stay at 100; a second
    // update would put it at 132.5.
    Frame();
    EXPECT_FLOAT_EQ(newest->transform()->localPosition().x, 116.25f) << "updated first, once";
    EXPECT_TRUE(oldest->Left()) << "updated after the newest, and gone";
    ASSERT_EQ(stage.parade->Visitors().size(), 1u);
    EXPECT_EQ(stage.parade->Visitors()[0].get(), newest);
    Frame();
    EXPECT_FLOAT_EQ(newest->transform()->localPosition().x, 132.5f);
}

TEST_F(ParadeControllerTest, ThePlayersCallsPauseAndResumeTheSceneryAndTheSwapExchangesLooks) {
    stage.parade->PauseScenery();
    EXPECT_TRUE(stage.parade->IsSceneryPaused());
    stage.leader->SetWalking(false);
    stage.parade->ResumeSceneryIfLeaderWalking();
    EXPECT_TRUE(stage.parade->IsSceneryPaused()) << "the leader is in a pose";
    stage.leader->SetWalking(true);
    stage.parade->ResumeSceneryIfLeaderWalking();
    EXPECT_FALSE(stage.parade->IsSceneryPaused());
    EXPECT_TRUE(stage.parade->IsLeaderWalking());

    stage.parade->SwapLeaderSprites();  // no visitor: nothing
    // extraValue is the id that CharacterId reports. It is set while the test still owns the set,
    // as the pointer is empty after the move. The swap exchanges whole sets, so id and frame names
    // travel together: the visitor ends with 1 and "lead2".
    auto look = parade_test::PoseSet("lead");
    look->extraValue = 1;
    stage.leader->SetSpriteSet(std::move(look));
    auto other = parade_test::PoseSet("walk");
    other->extraValue = 3;
    ParadeVisitor* visitor = stage.MakeVisitor(std::move(other));
    stage.parade->SwapLeaderSprites();
    EXPECT_EQ(stage.leader->CharacterId(), 3);
    EXPECT_EQ(visitor->SpriteSet()->extraValue, 1);
    EXPECT_EQ(visitor->SpriteSet()->GetName(2), "lead2");
}

}  // namespace
