#include "game/data/rules/LevelCurve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/GameRules.h"

namespace {

using game::GameRules;
using game::LevelCurve;

constexpr std::int32_t kMain = LevelCurve::kMainCurve;
constexpr std::int32_t kJob = LevelCurve::kJobCurve;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// id, curve, group, level, threshold. Group 2 comes first so that "any group" and "the group's own rows"
// differ; group 1 mixes its main and job rows so that every look-up must keep to its curve; group 2 starts
// above 0 and lists level 2 twice; group 3 has job rows only.
constexpr const char* kCurveLevelTable =
    "id,int01,int02,int03,int04\n"
    "20,1,2,1,20\n"
    "21,1,2,2,60\n"
    "22,1,2,2,80\n"
    "1,1,1,1,0\n"
    "10,101,1,1,0\n"
    "2,1,1,2,100\n"
    "11,101,1,2,50\n"
    "3,1,1,3,250\n"
    "12,101,1,3,120\n"
    "4,1,1,4,450\n"
    "30,101,3,1,0\n"
    "31,101,3,2,30\n";

class FallbackRules final : public game::CharacterRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t FallbackValue() const override { return 7; }
};

class LevelCurveTest : public CopiedDataTest {
protected:
    void Load() {
        WriteTable("table22", kCurveLevelTable);
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    }
};

TEST_F(LevelCurveTest, AmountsTurnIntoLevelsAndTheDistancesAroundThem) {
    Load();
    struct Case {
        std::int32_t group, amount, curve;
        std::int32_t level, next, remaining, span;
    };
    const std::vector<Case> cases{
        // group, amount, curve -> level, next threshold, remaining, span
        {1, 0, kMain, 1, 100, 100, 100},
        {1, 99, kMain, 1, 100, 1, 100},
        {1, 100, kMain, 2, 250, 150, 150},  // an exact threshold is reached
        {1, 260, kMain, 3, 450, 190, 200},
        {1, 450, kMain, 4, 0, 0, 0},  // the top: nothing above, and a top level has no width
        {1, 9999, kMain, 4, 0, 0, 0},
        {1, 60, kJob, 2, 120, 60, 50},  // the job curve's span is measured against the main curve (100 - 50)
        {1, 120, kJob, 3, 0, 0, 130},   // top of the job curve, but the main curve still goes on (250 - 120)
        {2, 19, kMain, 1, 20, 1, 0},    // below the first threshold: the fallback level and no span
        {2, 80, kMain, 2, 0, 0, 0},     // level 2 listed twice
        {3, 40, kJob, 2, 0, 0, 0},      // a job group without main rows has no span
        {9, 50, kMain, 1, 0, 0, 0},     // a group without rows
        {1, 50, 201, 1, 0, 0, 0},       // a curve without rows
        {1, kMin, kMain, 1, 0, kMax, 0},  // a distance past the 32-bit range stays at the largest value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "group " << c.group << ", amount " << c.amount << ", curve " << c.curve);
        EXPECT_EQ(LevelCurve::GetLevel(c.group, c.amount, c.curve), c.level);
        EXPECT_EQ(LevelCurve::GetNextThreshold(c.group, c.amount, c.curve), c.next);
        EXPECT_EQ(LevelCurve::GetRemainingToNext(c.group, c.amount, c.curve), c.remaining);
        EXPECT_EQ(LevelCurve::GetLevelSpan(c.group, c.amount, c.curve), c.span);
        // The game rules answer the same under their own names.
        EXPECT_EQ(GameRules::ResolveValue(c.group, c.amount, c.curve), c.level);
        EXPECT_EQ(GameRules::ResolveValueB(c.group, c.amount, c.curve), c.remaining);
        EXPECT_EQ(GameRules::ResolveValueC(c.group, c.amount, c.curve), c.span);
    }
}

TEST_F(LevelCurveTest, ThresholdsOfLevelsComeFromTheFirstMatchingRowInTableOrder) {
    Load();
    EXPECT_EQ(LevelCurve::GetThresholdOfLevel(1, 3, kMain), 250);
    EXPECT_EQ(LevelCurve::GetThresholdOfLevel(1, 3, kJob), 120);
    EXPECT_EQ(LevelCurve::GetThresholdOfLevel(2, 2, kMain), 60);
    EXPECT_EQ(LevelCurve::GetThresholdOfLevel(1, 5, kMain), 0);
    EXPECT_EQ(LevelCurve::GetThresholdOfLevel(3, 2, kMain), 0);

    // Group 2 is listed first.
    EXPECT_EQ(LevelCurve::GetThresholdOfLevelInAnyGroup(2, kMain), 60);
    EXPECT_EQ(LevelCurve::GetThresholdOfLevelInAnyGroup(2, kJob), 50);
    EXPECT_EQ(LevelCurve::GetThresholdOfLevelInAnyGroup(4, kJob), 0);

    EXPECT_EQ(LevelCurve::GetMaxThreshold(1, kMain), 450);
    EXPECT_EQ(LevelCurve::GetMaxThreshold(1, kJob), 120);
    EXPECT_EQ(LevelCurve::GetMaxThreshold(2, kMain), 80);
    EXPECT_EQ(LevelCurve::GetMaxThreshold(3, kMain), 0);
    EXPECT_EQ(LevelCurve::GetMaxThreshold(9, kMain), 0);
}

TEST_F(LevelCurveTest, TheFallbackLevelComesFromTheCharacterRulesHook) {
    Load();
    game::ServiceHub& hub = game::ServiceHub::Instance();
    hub.SetProvider(game::HubSlot::CommonHookC, std::make_shared<FallbackRules>());
    EXPECT_EQ(LevelCurve::GetLevel(2, 0, kMain), 7);
    EXPECT_EQ(GameRules::ResolveValue(9, 0, kMain), 7);
    EXPECT_EQ(LevelCurve::GetLevel(2, 20, kMain), 1);  // a reached level never asks

    hub.SetProvider(game::HubSlot::CommonHookC, nullptr);
    EXPECT_EQ(LevelCurve::GetLevel(2, 0, kMain), 1);
    hub.SetHook(game::HubSlot::CommonHookC, nullptr);
    EXPECT_EQ(LevelCurve::GetLevel(2, 0, kMain), 1);
}

TEST_F(LevelCurveTest, ALookUpBeforeTheTableHasLoadedDoesNotLeaveTheCurveEmpty) {
    WriteTable("table22", kCurveLevelTable);
    data->Initialize();
    EXPECT_EQ(LevelCurve::GetLevel(1, 300, kMain), 1);
    EXPECT_EQ(LevelCurve::GetMaxThreshold(1, kMain), 0);
    EXPECT_EQ(LevelCurve::GetThresholdOfLevelInAnyGroup(2, kMain), 0);

    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(LevelCurve::GetLevel(1, 300, kMain), 3);
    EXPECT_EQ(LevelCurve::GetMaxThreshold(1, kMain), 450);
    EXPECT_EQ(LevelCurve::GetThresholdOfLevelInAnyGroup(2, kMain), 60);
}

// The bundled level table keeps the order the look-ups rely on, and covers what the game asks of it.
TEST_F(LevelCurveTest, TheSampleLevelTableIsOrderedAndCoversEveryJob) {
    ASSERT_TRUE(LoadAll());
    ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    const auto* rows = data->GetAll<game::LevelRecord>();
    ASSERT_NE(rows, nullptr);

    std::map<std::pair<std::int32_t, std::int32_t>, const game::LevelRecord*> previous;
    std::set<std::int32_t> jobGroups;
    for (const game::LevelRecord& row : *rows) {
        SCOPED_TRACE(testing::Message() << "level row " << row.GetId());
        const auto key = std::make_pair(row.GetInt01(), row.GetInt02());
        if (const auto it = previous.find(key); it == previous.end()) {
            EXPECT_EQ(row.GetInt03(), 1);
            EXPECT_EQ(row.GetInt04(), 0);
        } else {
            EXPECT_EQ(row.GetInt03(), it->second->GetInt03() + 1);
            EXPECT_GT(row.GetInt04(), it->second->GetInt04());
        }
        previous[key] = &row;
        if (row.GetInt01() == kMain && row.GetInt02() == 1) {
            EXPECT_EQ(row.GetId(), row.GetInt03());  // character creation reads a level's experience by id
        }
        if (row.GetInt01() == kJob)
            jobGroups.insert(row.GetInt02());
    }
    EXPECT_EQ(LevelCurve::GetLevel(1, LevelCurve::GetMaxThreshold(1, kMain), kMain), 99);  // MaxLevel

    const auto* characters = data->GetAll<game::CharacterRecord>();
    ASSERT_NE(characters, nullptr);
    for (const game::CharacterRecord& character : *characters)
        EXPECT_TRUE(jobGroups.contains(character.GetProgressId())) << "character " << character.GetId();
}

}  // namespace
