// Variant 6's floating-point parameters, menu mode rules and empty step, asked through the hub's side hooks
// as the running game asks them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/windows/FloatParamsProvider.h"
#include "game/battle/windows/ModeRulesProvider.h"
#include "game/battle/windows/NullProvider.h"
#include "game/data/hooks/FloatParamsRule.h"
#include "game/data/hooks/MenuModeHost.h"
#include "game/data/hooks/MenuModeRecord.h"
#include "game/data/hooks/MenuModeRule.h"
#include "game/data/hooks/MenuModeSecondHost.h"
#include "game/data/hooks/NullRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "support/EngineTest.h"

namespace {

// Records every direction a step hands it.
class ProvidersRecordingHost final : public game::MenuModeHost {
public:
    void MoveByDirection(std::int32_t direction) override { directions.push_back(direction); }
    std::vector<std::int32_t> directions;
};

// A host whose flags the test sets.
class FlaggedHost final : public game::MenuModeHost {
public:
    bool IsFlagSet(std::int32_t flag) const override { return flags.count(flag) != 0; }
    std::set<std::int32_t> flags;
};

// An owner with the record the test gives it.
class RecordOwner final : public game::MenuModeOwner {
public:
    const game::MenuModeRecord* GetCurrentRecord() const override { return record; }
    const game::MenuModeRecord* record = nullptr;
};

// Records every value it takes, with the view it came with.
class TakingHost final : public game::MenuModeSecondHost {
public:
    void TakePairValue(std::int32_t value, eng::Component* view) override { taken.emplace_back(value, view); }
    std::vector<std::pair<std::int32_t, eng::Component*>> taken;
};

class GameSmallProvidersTest : public EngineTest {};

TEST_F(GameSmallProvidersTest, FloatParametersAnswerThroughTheirHookAndZeroWithoutAProvider) {
    // The hook is fetched before the provider exists and the same reference is used after the
    // install, so callers may hold on to it across a change of provider.
    auto& rule = game::ServiceHub::Instance().GetSideHook<game::FloatParamsRule>();
    EXPECT_EQ(rule.GetScaledValue(), 0.0F);
    game::ServiceHub::Instance().InstallProvider(std::make_shared<game::FloatParamsProvider>());
    EXPECT_FLOAT_EQ(rule.GetRate(), 6.0F);
    EXPECT_FLOAT_EQ(rule.GetStep(), 0.25F);
    // The result grows in step with the count: 8 gives 0.25 and 16 gives 0.5. An explicit 0 gives
    // 0 and is not mistaken for a missing count.
    EXPECT_FLOAT_EQ(rule.GetScaledValue(), 0.25F) << "a missing count reads as 8";
    EXPECT_FLOAT_EQ(rule.GetScaledValue(16), 0.5F);
    EXPECT_FLOAT_EQ(rule.GetScaledValue(0), 0.0F);
}

TEST_F(GameSmallProvidersTest, AStepTellsTheHostItsDirectionOnlyInModesFourAndFive) {
    struct Case {
        std::int32_t mode;
        std::int32_t type;
        std::vector<std::int32_t> heard;
    };
    // In modes 4 and 5, type 16 means 1, type 17 means 0 and type 19 means -1. A direction of 0
    // still reaches the host, which is why {0} and {} are different outcomes here.
    const std::vector<Case> cases{
        {2, 16, {}}, {2, 19, {}}, {4, 16, {1}}, {4, 19, {-1}}, {5, 17, {0}}, {5, 16, {1}}, {6, 16, {}},
    };
    game::ModeRulesProvider rules;
    for (const Case& c : cases) {
        // A fresh host for each case keeps the directions of earlier cases out of the comparison.
        ProvidersRecordingHost host;
        rules.Step(c.mode, c.type, host);
        EXPECT_EQ(host.directions, c.heard) << "mode " << c.mode << " type " << c.type;
    }
}

TEST_F(GameSmallProvidersTest, RangesOfTypesThreeAndSixLeaveOtherTypesAndTheirValuesAlone) {
    game::ModeRulesProvider rules;
    // The -1 values mark outputs that were not written. They are set again before each call,
    // because GetRange may leave one or both alone, and an old 42 would otherwise look like a
    // result of type 6.
    std::int32_t first = -1;
    std::int32_t second = -1;
    EXPECT_TRUE(rules.GetRange(3, first, second));
    EXPECT_EQ(first, 41);
    EXPECT_EQ(second, 42);
    first = second = -1;
    EXPECT_TRUE(rules.GetRange(6, first, second));
    EXPECT_EQ(first, 38);
    EXPECT_EQ(second, -1) << "type 6 sets only the start";
    first = second = -1;
    EXPECT_FALSE(rules.GetRange(4, first, second));
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    EXPECT_TRUE(rules.IsMode3(3));
    EXPECT_FALSE(rules.IsMode3(4));
}

TEST_F(GameSmallProvidersTest, TheModeHookHandsOutTheVariantsRulesOrTheDefaultModeProvider) {
    // One hook reference serves the whole test, and Rules() is asked again for each step, so the
    // change from the default to the variant's provider is seen.
    auto& hook = game::ServiceHub::Instance().GetSideHook<game::MenuModeRule>();
    ProvidersRecordingHost host;
    hook.Rules().Step(4, 16, host);
    EXPECT_TRUE(host.directions.empty()) << "the default mode provider moves nothing";
    EXPECT_TRUE(hook.Rules().GetModeList().empty());
    game::ServiceHub::Instance().InstallProvider(std::make_shared<game::ModeRulesProvider>());
    hook.Rules().Step(4, 19, host);
    // The list holds one entry because the step before the install left the same host empty.
    EXPECT_EQ(host.directions, (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(hook.Rules().GetModeList(), (std::vector<std::int32_t>{10, 11, 12, 13}));
    EXPECT_EQ(hook.Rules().GetSecondList(), (std::vector<std::int32_t>{9, 30}));
    EXPECT_EQ(hook.Rules().GetModeMap().at(3), 10);
}

// A record of kind 3 with option 3 hands the second host the pair's first sound, or its second while the
// host's flag 1 is set, with the record's view; anything else hands nothing.
TEST_F(GameSmallProvidersTest, APairValueGoesToTheSecondHostOnlyForKind3WithOption3) {
    game::ModeRulesProvider rules;
    // The component serves only as an identity: the test compares its address to see that the
    // record's own view reached the second host.
    eng::Component* view = eng::GameObject::Create("record view")->transform();
    const game::MenuModeRecord kind3{3, view};
    const game::MenuModeRecord kind4{4, view};
    struct Case {
        const game::MenuModeRecord* record;
        std::set<std::int32_t> options;
        bool hostFlag;
        bool applied;
        std::int32_t value;
    };
    // Kind and option both have to be 3. The first two rows differ in the host's flag, which
    // selects 7014 or 7015, and the extra option 1 in the second row does not get in the way. A
    // missing record counts as not applied and does not fail.
    const std::vector<Case> cases{{&kind3, {3}, false, true, 7014},
                                  {&kind3, {1, 3}, true, true, 7015},
                                  {&kind3, {1}, false, false, 0},
                                  {&kind4, {3}, false, false, 0},
                                  {nullptr, {3}, false, false, 0}};
    for (const Case& c : cases) {
        RecordOwner owner;
        owner.record = c.record;
        FlaggedHost host;
        if (c.hostFlag)
            host.flags.insert(1);
        TakingHost second;
        EXPECT_EQ(rules.ApplyPairValue(c.options, owner, host, second), c.applied);
        if (c.applied)
            EXPECT_EQ(second.taken, (std::vector<std::pair<std::int32_t, eng::Component*>>{{c.value, view}}));
        else
            EXPECT_TRUE(second.taken.empty());
    }
    // The default mode provider hands out nothing.
    RecordOwner owner;
    // The same record and option were applied by the variant's rules in the first case above, so
    // the refusal comes from the default provider alone.
    owner.record = &kind3;
    TakingHost second;
    auto& hook = game::ServiceHub::Instance().GetSideHook<game::MenuModeRule>();
    EXPECT_FALSE(hook.Rules().ApplyPairValue({3}, owner, FlaggedHost{}, second));
}

TEST_F(GameSmallProvidersTest, TheHubKeepsTheEmptyStepInItsHook) {
    auto& rule = game::ServiceHub::Instance().GetSideHook<game::NullRule>();
    // Run may be called on the hook before a provider is installed; it then simply returns.
    EXPECT_NO_THROW(rule.Run()) << "nothing to run without a provider";
    game::ServiceHub::Instance().InstallProvider(std::make_shared<game::NullProvider>());
    EXPECT_TRUE(rule.HasProvider());
    EXPECT_NO_THROW(rule.Run());
}

}  // namespace
