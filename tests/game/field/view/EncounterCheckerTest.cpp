/*
 * Checks the step count that leads to a random battle. Each step adds the area's weight to a
 * counter; once that stands at a threshold drawn from the step range, a roll picks a slot of the
 * area's group, and its formation is prepared and stays pending. CommitPending then starts the
 * battle, while ClearPending drops it without resetting the count. One fake map plays all three
 * roles the checker is given, so tests set its area and read its battles and notes. The loader
 * hook records formation and background instead of loading.
 */
#include "game/field/view/EncounterChecker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/EncounterObjectLoader.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/render/EncounterPool.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/system/sound/SoundManager.h"

namespace {

using field_step_test::FakeMap;
using game::EncounterChecker;
using game::EncounterGroup;

// A group whose slots 1 to n hold the (formation, rate) pairs.
std::shared_ptr<EncounterGroup> Group(std::vector<std::pair<int, int>> slots) {
    // Slots are stored from index 0 but named from 1: the first pair goes into slots[0], and
    // PickSlot calls it slot 1.
    auto group = std::make_shared<EncounterGroup>();
    group->id = 1;
    for (std::size_t i = 0; i < slots.size(); ++i)
        group->slots[i] = {slots[i].first, slots[i].second};
    return group;
}

TEST(EncounterGroupTest, RollsGoToTheSlotWhoseRunningSumFirstReachesThem) {
    // The running sums are 300, 300 and 500. A roll of 300 still belongs to slot 1, 301 passes
    // over slot 2 because its rate adds nothing, and 501 is beyond the last sum, so nothing is
    // picked.
    const auto group = Group({{1, 300}, {2, 0}, {3, 200}});
    const struct {
        int roll;
        int slot;
    } cases[] = {{1, 1}, {300, 1}, {301, 3}, {500, 3}, {501, -1}, {1000, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(group->PickSlot(c.roll), c.slot) << c.roll;
    // Rolls start at 1, and sums of 0 and below never reach that.
    const auto silent = Group({{1, 0}, {2, -5}});
    for (int roll : {1, 500, 1000})
        EXPECT_EQ(silent->PickSlot(roll), -1) << roll;
    EXPECT_EQ(EncounterChecker::Roll(nullptr, false), -1);
}

class EncounterCheckerTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        // The tables have to be loaded first, since a group whose formations are not in them does
        // not count as an encounter group.
        ASSERT_TRUE(LoadAll());
        checker.Init(&map, &map, &map);
        checker.SetEnabled(true);
        actor = field_step_test::MakeActor();
        // The field effect director keeps what an encounter prepares; the battle side's loader is recorded.
        director = eng::GameObject::Create("Director")->AddComponent<game::FieldEffectDirector>();
        game::EncounterObjectSeams::Current().createLoader = [this](int formation, int background) {
            prepared.push_back({formation, background});
            return std::make_shared<HeldLoader>();
        };
        // Formations 1 to 4 of the sample data share every roll.
        SetArea(Group({{1, 400}, {2, 300}, {3, 200}, {4, 100}}), 1);
    }
    // An override of 0, the default, leaves the area's own background in force.
    void SetArea(std::shared_ptr<EncounterGroup> group, int weight, int background = 7, int override = 0) {
        map.area = game::EncounterAreaEntry{game::EncounterAreaInfo{3, weight, background}, std::move(group),
                                            override};
    }
    // True means that this step has prepared a battle, not that the battle has begun.
    bool Step() { return checker.OnStep(*actor, {}); }

    // A loader that never finishes, so the director holds it until it is dropped.
    class HeldLoader final : public game::EncounterObjectLoader {
    public:
        bool IsLoaded() const override { return false; }
    };

    FakeMap map;
    EncounterChecker checker;
    game::FieldActor* actor = nullptr;
    game::FieldEffectDirector* director = nullptr;
    std::vector<std::pair<int, int>> prepared;
};

TEST_F(EncounterCheckerTest, EqualBoundsGiveThatThresholdAndTheBattleComesOnItsStep) {
    // With equal bounds the draw has one possible result, so the tests can count steps exactly.
    checker.SetStepRange(4, 4);
    EXPECT_EQ(checker.GetThreshold(), 4);
    EXPECT_EQ(checker.GetCounter(), 0);
    for (int step = 1; step <= 3; ++step)
        EXPECT_FALSE(Step()) << step;
    EXPECT_TRUE(prepared.empty());
    // The weight is 1, so the counter goes 1, 2, 3 without a roll and reaches 4 on this step.
    EXPECT_TRUE(Step());
    EXPECT_TRUE(checker.HasPending());
    ASSERT_EQ(prepared.size(), 1u);
    // The roll itself is left random, so only the range of formations can be checked. The
    // background is fixed by the area.
    EXPECT_GE(prepared[0].first, 1);
    EXPECT_LE(prepared[0].first, 4);
    EXPECT_EQ(prepared[0].second, 7);
    EXPECT_NE(director->GetPrepared(), nullptr) << "the director holds the battle while the step runs";

    // The step ends: the battle the roll prepared starts with the area's background.
    EXPECT_TRUE(checker.CommitPending());
    ASSERT_EQ(map.battles.size(), 1u);
    EXPECT_EQ(map.battles[0], prepared[0]);
    EXPECT_FALSE(checker.HasPending());
    EXPECT_EQ(checker.GetRoll()->GetFor(map.area->group.get()), -1) << "the roll is reset";
}

TEST_F(EncounterCheckerTest, APendingBattleBlocksStepsUntilClearedOrCommitted) {
    checker.SetStepRange(1, 1);
    ASSERT_TRUE(Step());
    EXPECT_FALSE(Step());
    // Had the blocked step been counted, this would be 2.
    EXPECT_EQ(checker.GetCounter(), 1) << "a blocked step is not counted";
    checker.ClearPending();
    EXPECT_TRUE(Step()) << "the counter stays at the threshold, so the next step rolls again";
    EXPECT_TRUE(checker.CommitPending());
    EXPECT_FALSE(checker.CommitPending()) << "nothing left to commit";
    // After a commit a new threshold of 1 applies, and a single step reaches it again.
    EXPECT_TRUE(Step());
}

TEST_F(EncounterCheckerTest, ZeroRatesNeverEncounterButStepsCount) {
    SetArea(Group({{1, 0}, {2, 0}}), 2);
    checker.SetStepRange(1, 1);
    for (int step = 1; step <= 5; ++step)
        EXPECT_FALSE(Step());
    // Five steps of weight 2 make 10. The threshold of 1 is passed on the first, but without a
    // rate no slot can be picked and nothing resets the count.
    EXPECT_EQ(checker.GetCounter(), 10);
    EXPECT_TRUE(prepared.empty());
}

TEST_F(EncounterCheckerTest, AStepWeightOfZeroRollsOnlyOnceTheThresholdStands) {
    checker.SetStepRange(2, 2);
    // The group pointer is copied into the parameter before the area is replaced, so the area's
    // own group can be passed back in.
    SetArea(map.area->group, 0);
    EXPECT_FALSE(Step());
    EXPECT_EQ(checker.GetCounter(), 0);
    // The weight of 2 takes the counter from 0 straight to the threshold of 2, so this one step
    // rolls.
    SetArea(map.area->group, 2);
    EXPECT_TRUE(Step());
    checker.ClearPending();
    SetArea(map.area->group, 0);
    EXPECT_TRUE(Step()) << "the count already stands at the threshold";
}

TEST_F(EncounterCheckerTest, NoAreaNoGroupOrNoFormationsIsNoStep) {
    checker.SetStepRange(1, 1);
    map.area.reset();
    EXPECT_FALSE(Step());
    SetArea(nullptr, 1);
    EXPECT_FALSE(Step());
    SetArea(Group({{999, 1000}}), 1);  // no such formation
    EXPECT_FALSE(Step());
    // A threshold of 1 would have been reached by any counted step, so the steps were refused
    // before the counter was touched.
    EXPECT_EQ(checker.GetCounter(), 0) << "none of these steps counts";
    // The group set next is a valid one with the full rate, so only the switch can stop this step.
    checker.SetEnabled(false);
    SetArea(Group({{1, 1000}}), 1);
    EXPECT_FALSE(Step());
}

TEST_F(EncounterCheckerTest, ARollWithoutAFormationLeavesTheCountAtTheThreshold) {
    // Slot 1 has the whole rate but no formation; slot 2 a formation without a rate.
    SetArea(Group({{0, 1000}, {1, 0}}), 1);
    checker.SetStepRange(2, 2);
    for (int step = 1; step <= 4; ++step)
        EXPECT_FALSE(Step());
    // Steps 2, 3 and 4 all roll and land on slot 1, which has no formation. Such a roll neither
    // resets the count nor stops it from growing past the threshold of 2.
    EXPECT_EQ(checker.GetCounter(), 4);
    EXPECT_FALSE(checker.HasPending());
}

TEST_F(EncounterCheckerTest, AStepRangeKeepsAThresholdNotYetReached) {
    checker.SetStepRange(5, 5);
    Step();
    Step();
    // The count is 2 of 5, so the new range must not move a threshold the player is already
    // walking towards.
    checker.SetStepRange(20, 30);
    EXPECT_EQ(checker.GetThreshold(), 5);
    EXPECT_EQ(checker.GetCounter(), 2);
    for (int step = 0; step < 3; ++step)
        Step();
    // Removes the pending mark only; the director still holds the prepared battle, as the next
    // line checks.
    checker.ClearPending();
    ASSERT_NE(director->GetPrepared(), nullptr) << "the threshold's roll prepared a battle";
    // The count has now reached 5, so this time the range takes effect: a new threshold is drawn,
    // the count restarts at 0 and the prepared battle is dropped.
    checker.SetStepRange(20, 30);
    EXPECT_GE(checker.GetThreshold(), 20);
    EXPECT_LE(checker.GetThreshold(), 30);
    EXPECT_EQ(checker.GetCounter(), 0);
    EXPECT_EQ(director->GetPrepared(), nullptr) << "a prepared battle is dropped with the old threshold";
}

TEST_F(EncounterCheckerTest, BothEndsOfTheStepRangeComeUp) {
    // A fixed seed makes the same draws come up in every run.
    eng::Random::InitState(3);
    bool low = false;
    bool high = false;
    // Ends as soon as both 3 and 5 have been drawn; 200 is only the upper limit. It would run out
    // if the upper bound were left out of the draw.
    for (int i = 0; i < 200 && !(low && high); ++i) {
        checker.RedrawThreshold();
        low = low || checker.GetThreshold() == 3;
        high = high || checker.GetThreshold() == 5;
        checker.SetStepRange(3, 5);
        ASSERT_GE(checker.GetThreshold(), 3);
        ASSERT_LE(checker.GetThreshold(), 5);
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

TEST_F(EncounterCheckerTest, TheBackgroundOverrideWinsOnlyFromOne) {
    // An override of 4 replaces the area's 7, while 0 and -2 fall back to it. Without area info
    // there is no 7 to fall back to, so the result is 0, or the override 3.
    const struct {
        int override;
        bool areaInfo;
        int expected;
    } cases[] = {{4, true, 4}, {0, true, 7}, {-2, true, 7}, {0, false, 0}, {3, false, 3}};
    checker.SetStepRange(1, 1);
    for (const auto& c : cases) {
        SetArea(Group({{1, 1000}}), 1, 7, c.override);
        // Only the info goes; the entry keeps its group, so the step can still lead to a battle.
        if (!c.areaInfo)
            map.area->area.reset();
        // Emptied for each case, because the check below reads the first entry.
        prepared.clear();
        ASSERT_TRUE(Step());
        ASSERT_TRUE(checker.CommitPending());
        EXPECT_EQ(prepared.at(0).second, c.expected) << c.override << c.areaInfo;
        EXPECT_EQ(map.battles.back().second, c.expected);
    }
}

TEST_F(EncounterCheckerTest, TheStepHandlerCheckCommitsOnlyWhileEnabled) {
    checker.SetStepRange(1, 1);
    ASSERT_TRUE(Step());
    // Check needs a sink to be called at all. This one ignores every effect and has an empty
    // party, so only the commit can have a result.
    struct NullSink : game::PartyEffectSink {
        void ApplyMemberRecord(std::int32_t, std::int32_t) override {}
        void ApplyMemberLoss(std::int32_t, std::int32_t) override {}
        void ApplyMemberValue(std::int32_t, std::int32_t) override {}
        void PlaySound(std::int32_t) override {}
        game::FieldEventRunner* GetEventRunner() const override { return nullptr; }
        const std::vector<std::shared_ptr<game::OwnedCharacter>>& GetParty() override { return party; }
        std::vector<std::shared_ptr<game::OwnedCharacter>> party;
    } sink;
    checker.SetEnabled(false);
    // Refused while disabled, but the pending battle is kept, so the same one is committed once
    // the checker is enabled again.
    EXPECT_FALSE(checker.Check(sink, *actor, 0, 0));
    EXPECT_TRUE(checker.HasPending());
    checker.SetEnabled(true);
    EXPECT_TRUE(checker.Check(sink, *actor, 0, 0));
    EXPECT_EQ(map.battles.size(), 1u);
}

TEST_F(EncounterCheckerTest, NoEncounterZonesIncludeTheirEdges) {
    // The rectangle is given as x, y, width and height, so it spans 10 to 40 across and 20 to 60
    // down, and the points (10, 20) and (40, 60) are its corners.
    checker.AddNoEncounterZones({eng::Rect(10, 20, 30, 40)});
    for (const eng::Vector2 p : {eng::Vector2{10, 20}, eng::Vector2{40, 60}, eng::Vector2{25, 30}})
        EXPECT_TRUE(checker.IsInNoEncounterZone(p)) << p.x << "," << p.y;
    for (const eng::Vector2 p : {eng::Vector2{9.9f, 20}, eng::Vector2{40, 60.1f}})
        EXPECT_FALSE(checker.IsInNoEncounterZone(p)) << p.x << "," << p.y;
    checker.Clear();
    EXPECT_FALSE(checker.IsInNoEncounterZone({25, 30}));
}

TEST_F(EncounterCheckerTest, TheMapHearsWhenTheSpecialStateChanges) {
    checker.UpdateArea(*actor, true);
    EXPECT_EQ(map.notes, (std::vector<std::string>{"special"})) << "the first area is always news";
    checker.UpdateArea(*actor, true);
    EXPECT_EQ(map.notes.size(), 1u);
    // The area's kind and the map's mode value change together, which flips the special state and
    // gives a second note. The repeated call above, with nothing changed, gave none.
    map.area->area->kind = 31;
    map.record.modeValue = 1;
    checker.UpdateArea(*actor, true);
    EXPECT_EQ(map.notes.size(), 2u);
}

TEST_F(EncounterCheckerTest, AnAreaChangeStartsTheSpecialAreaMusicEntry) {
    using game::SoundManager;
    eng::GameObject::Create("Sound")->AddComponent<SoundManager>()->Initialize();
    // Shows that the entry is not there beforehand, so its presence below is the work of
    // UpdateArea.
    ASSERT_FALSE(SoundManager::GetTableEntryValue(game::SoundKind::Music, game::EncounterPool::kAreaMusicId));
    checker.UpdateArea(*actor, true);
    EXPECT_TRUE(SoundManager::GetTableEntryValue(game::SoundKind::Music, game::EncounterPool::kAreaMusicId))
        << "the sample's entry 18 is loading";
}

// A sound table without the special areas' music: one warning naming it, and no further asking.
class EncounterCheckerWithoutAreaMusicTest : public CopiedDataTest {};

TEST_F(EncounterCheckerWithoutAreaMusicTest, AMissingAreaMusicEntryWarnsOnceAndIsNotAskedForAgain) {
    // Written before LoadAll reads the tables, and holding entry 70 only, so the music entry the
    // areas ask for cannot be found.
    WriteTable("sound", "id,assetGroup,cueReference\n70,sound,music_town.town\n");
    ASSERT_TRUE(LoadAll());
    eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>()->Initialize();
    FakeMap map;
    EncounterChecker checker;
    checker.Init(&map, &map, &map);
    game::FieldActor* actor = field_step_test::MakeActor();
    // Three calls with the same missing entry: asking again each time would give three warnings
    // instead of one.
    for (int step = 0; step < 3; ++step)
        checker.UpdateArea(*actor, true);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "music entry 18"), 1u);
    EXPECT_FALSE(
        game::SoundManager::GetTableEntryValue(game::SoundKind::Music, game::EncounterPool::kAreaMusicId));
}

}  // namespace
