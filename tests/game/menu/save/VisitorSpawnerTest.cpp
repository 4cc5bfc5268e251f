// Who walks into the parade next and when: each other character once a fill in random order, and the head of
// the queue walks in once an interval of music with the stage empty.

#include "game/menu/save/VisitorSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/Console.h"
#include "engine/math/Random.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/save/ParadeTestSupport.h"
#include "game/menu/save/WalkingPoseSets.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::ParadeLeader;
using game::ParadeVisitor;
using game::VisitorSpriteSet;

using parade_test::StageSpawner;

// The character number goes into the record and into the set's extraValue, the field through which
// LeaderB marks the leader's own look. The key is independent of it, so Entry(1, 4) and Entry(2,
// 4) are two sets of one character.
VisitorSpriteSet Entry(std::int32_t key, std::int32_t character) {
    auto set = parade_test::PoseSet("c" + std::to_string(character));
    set->extraValue = character;
    return {{key, character, ParadeVisitor::kVisitA, ParadeLeader::kReactionA}, std::move(set)};
}

// Keeps the queue's order and its duplicates, so a character queued twice makes a comparison fail.
std::vector<std::int32_t> Characters(const std::vector<VisitorSpriteSet>& queue) {
    std::vector<std::int32_t> characters;
    for (const VisitorSpriteSet& entry : queue)
        characters.push_back(entry.record.characterId);
    return characters;
}

class VisitorSpawnerTest : public EngineTest {
protected:
    void SetUp() override { spawner = stage.spawner; }
    // A leader showing character 2 (b) among visitors 1, 2, 3 (a, b, c).
    void LeaderB() {
        // The leader's record names character 2 as well, so record and look agree on who leads.
        stage.host.leaders = game::MasterRecord::Parse<game::WalkLeaderRecord>("id,characterId\n1,2\n");
        auto look = parade_test::PoseSet("lead");
        look->extraValue = 2;
        stage.leader->SetSpriteSet(std::move(look));
        std::vector<VisitorSpriteSet> sets{Entry(1, 1), Entry(2, 2), Entry(3, 3)};
        stage.parade->SetVisitorSpriteSets(std::move(sets));
    }
    // The spawner is updated by hand after the engine's frame. One call counts a quarter of a
    // second, so four calls make up the 1.0 s interval.
    void Frame(double seconds = 0.25) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        spawner->Update();
    }

    parade_test::Stage stage;
    StageSpawner* spawner = nullptr;
};

TEST_F(VisitorSpawnerTest, WithLeaderBAFillQueuesAAndCAndOnlyAWhenCEndedTheLastFill) {
    const std::vector<VisitorSpriteSet> pool{Entry(1, 1), Entry(2, 2), Entry(3, 3)};
    const auto byCharacter = [](const VisitorSpriteSet& e) { return e.record.characterId; };
    std::set<std::vector<std::int32_t>> orders;
    // Each seed fixes its draw, so a run can be repeated. Twenty of them are tried because one
    // draw shows only one of the two possible orders.
    for (int seed = 1; seed <= 20; ++seed) {
        eng::Random::InitState(seed);
        // No entry has character -1, so only the leader's character 2 is left out here.
        const std::vector<std::int32_t> fill =
            Characters(game::WalkingPoseSets::DrawFill(pool, 2, -1, byCharacter));
        // Compared as a set because the order changes with the seed.
        EXPECT_EQ(std::set<std::int32_t>(fill.begin(), fill.end()), (std::set<std::int32_t>{1, 3}));
        orders.insert(fill);
    }
    EXPECT_EQ(orders.size(), 2u) << "both orders come up";
    // With 3 as the previous character and 2 as the leader, only 1 of the pool of three is left.
    EXPECT_EQ(Characters(game::WalkingPoseSets::DrawFill(pool, 2, 3, byCharacter)),
              std::vector<std::int32_t>{1});

    // Two sets of one character are queued once, through the spawner's own refill.
    std::vector<VisitorSpriteSet> twice{Entry(1, 4), Entry(2, 4)};
    stage.parade->SetVisitorSpriteSets(std::move(twice));
    spawner->RefillQueue();
    EXPECT_EQ(Characters(spawner->Queue()), std::vector<std::int32_t>{4});
    EXPECT_EQ(spawner->PreviousCharacter(), 4);
    // The only character in the pool is also the previous one. The second refill must neither add
    // 4 again nor leave the queue empty.
    spawner->RefillQueue();
    EXPECT_EQ(Characters(spawner->Queue()), std::vector<std::int32_t>{4}) << "4 ended the last fill";
}

TEST_F(VisitorSpawnerTest, TheNextVisitorEntersWithinAnIntervalOfPlayingTimeAfterTheStageEmpties) {
    LeaderB();
    eng::Random::InitState(3);
    stage.leader->Start();  // keeps the set: no master data for character 2 here
    spawner->Start();
    // Three sets less the leader's character 2 leave two entries.
    ASSERT_EQ(spawner->Queue().size(), 2u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "visitor prefab"), 1u) << "none registered here";

    stage.host.playing = false;
    // Eight frames are 2.0 s, twice the interval, so a spawner that counted without music would
    // have let someone in.
    for (int frame = 0; frame < 8; ++frame)
        Frame();
    EXPECT_TRUE(stage.parade->Visitors().empty()) << "no music: the spawner does not count";

    stage.host.playing = true;
    // Three frames reach 0.75 s, and the fourth completes the interval. The 2.0 s without music
    // must not have been saved up.
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    EXPECT_TRUE(stage.parade->Visitors().empty());
    Frame();
    ASSERT_EQ(stage.parade->Visitors().size(), 1u) << "at 1.0 s of music";
    ParadeVisitor* first = stage.parade->Visitors()[0].get();
    EXPECT_EQ(first->States().CurrentKey(), ParadeVisitor::kVisitA) << "its record's visit";
    EXPECT_EQ(stage.leader->States().CurrentKey(), ParadeLeader::kReactionA);
    EXPECT_EQ(first->transform()->parent(), stage.visitorParent->transform());
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0) << "drawn behind the others";
    EXPECT_EQ(spawner->Queue().size(), 1u);

    // Another 2.0 s pass with the visitor still on the stage, enough for two more entries if the
    // stage did not have to be empty.
    for (int frame = 0; frame < 8; ++frame)
        Frame();
    EXPECT_EQ(stage.parade->Visitors().size(), 1u) << "one at a time";
    stage.parade->RemoveFirstVisitor();  // it walked off
    int frames = 0;
    // The limit of ten frames ends the loop even when nobody comes, and the check below then
    // fails.
    while (stage.parade->Visitors().empty() && frames < 10) {
        Frame();
        ++frames;
    }
    // This is an upper bound: four frames of 0.25 s are a full interval, and an earlier entry is
    // accepted too.
    EXPECT_LE(frames, 4) << "within 1.0 s";
    EXPECT_TRUE(spawner->Queue().empty());

    // The empty queue refills on the next attempt, and the visitor after that comes an interval later.
    stage.parade->RemoveFirstVisitor();
    // The attempt that falls in these four frames finds the queue empty. It only fills it, so the
    // stage stays empty for another interval.
    for (int frame = 0; frame < 4; ++frame)
        Frame();
    EXPECT_TRUE(stage.parade->Visitors().empty());
    EXPECT_FALSE(spawner->Queue().empty());
    for (int frame = 0; frame < 4; ++frame)
        Frame();
    EXPECT_EQ(stage.parade->Visitors().size(), 1u);
}

TEST_F(VisitorSpawnerTest, APrefabWithoutAVisitorSpawnsNothingAndTheQueueKeepsItsHead) {
    LeaderB();
    spawner->RefillQueue();
    const std::size_t queued = spawner->Queue().size();
    spawner->withVisitor = false;
    // Called directly, past Update and its interval. The head may leave the queue only once a
    // visitor has really been made, or a failed attempt would cost that character its turn.
    spawner->SpawnNext();
    EXPECT_TRUE(stage.parade->Visitors().empty());
    EXPECT_EQ(spawner->Queue().size(), queued);
    EXPECT_EQ(console().Count(eng::LogType::Error, "has no visitor"), 1u);
}

}  // namespace
