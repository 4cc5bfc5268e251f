#include "game/system/platform/AchievementTracker.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using game::AchievementTracker;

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

}  // namespace
