#include "game/system/platform/AchievementTracker.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/data/hooks/AchievementDataHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "support/EngineTest.h"

namespace {

using game::AchievementTracker;

class Kind27Ids final : public game::AchievementDataProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> IdsKind27() const override { return {4, 6}; }
};

class AchievementTrackerTest : public EngineTest {
protected:
    AchievementTrackerTest() {
        tracker = eng::GameObject::Create("Tracker")->AddComponent<AchievementTracker>();
        tracker->AddRecord({"gold", 2, 0, 100, 0});
        tracker->AddRecord({"gold_elsewhere", 2, 0, 100, 5});
        tracker->AddRecord({"battles", 3, 0, 10, 0});
    }
    std::int32_t Progress(std::size_t index) const { return tracker->Records()[index].progress; }

    AchievementTracker* tracker = nullptr;
};

TEST_F(AchievementTrackerTest, ProgressRisesByReportsOfItsKindAndParameterAndNeverFalls) {
    AchievementTracker::Report(2, 50, 0, true);
    EXPECT_FALSE(tracker->Records()[0].IsAchieved());
    AchievementTracker::Report(2, 50, 0, true);
    EXPECT_EQ(Progress(0), 100);
    EXPECT_TRUE(tracker->Records()[0].IsAchieved());
    EXPECT_EQ(Progress(1), 0) << "another parameter";
    EXPECT_EQ(Progress(2), 0) << "another kind";

    AchievementTracker::Report(2, 30, 0, false);
    EXPECT_EQ(Progress(0), 100) << "a lower value without adding";
    AchievementTracker::Report(2, -40, 0, true);
    EXPECT_EQ(Progress(0), 100) << "a negative amount";
    AchievementTracker::Report(3, 4, 0, false);
    AchievementTracker::Report(3, 3, 0, true);
    EXPECT_EQ(Progress(2), 7);
}

// A won battle's result reaches the kind-27 records of the ids the hub lists, once per foe entry holding the
// id; party entries and ids nobody lists change nothing, and without the hook's list nothing is checked.
TEST_F(AchievementTrackerTest, ABattleResultRaisesTheKind27RecordsOfTheListedFoes) {
    tracker->AddRecord({"beetle", 27, 0, 2, 4});
    tracker->AddRecord({"warden", 27, 0, 1, 6});
    tracker->AddRecord({"rat", 27, 0, 1, 1});
    game::BattleResultRecord result;
    result.entries = {{true, {4}}, {false, {6}}, {true, {1}}, {true, {4}}};
    AchievementTracker::RecordBattleResult(result);
    EXPECT_EQ(Progress(3), 0) << "no ids listed without a provider";

    game::ServiceHub::Instance().GetSideHook<game::AchievementDataHook>().SetProvider(
        std::make_shared<Kind27Ids>());
    AchievementTracker::RecordBattleResult(result);
    EXPECT_EQ(Progress(3), 1) << "two beetle entries report 1 twice, not added";
    EXPECT_EQ(Progress(4), 0) << "the warden's id sits on a party entry";
    EXPECT_EQ(Progress(5), 0) << "the rat is not listed";
    EXPECT_TRUE(tracker->Records()[4].progress == 0 && !tracker->Records()[4].IsAchieved());
}

}  // namespace
