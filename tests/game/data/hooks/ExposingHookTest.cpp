/*
 * Checks that the hub exposes rule objects directly by their provider base. Exposed<T>() gives the
 * default implementation until a matching provider is installed, then that provider, while other
 * bases keep their defaults.
 */
#include "game/data/hooks/ExposingHook.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/hooks/FlagRulesProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/ValueRulesProviderA.h"
#include "game/data/hooks/ValueRulesProviderB.h"
#include "game/data/hooks/ValueRulesProviderC.h"
#include "support/EngineTest.h"

namespace {

using game::ServiceHub;

class ExposingHookTest : public EngineTest {};

class HalfStepRules final : public game::ValueRulesProviderB {
public:
    std::int32_t VariantId() const override { return 0; }
    float Rule2() const override { return 0.5f; }
};

TEST_F(ExposingHookTest, WithoutAProviderTheRuleBasesAnswerTheirDefaults) {
    const ServiceHub& hub = ServiceHub::Instance();
    game::ValueRulesProviderA& a = hub.Exposed<game::ValueRulesProviderA>();
    // Both start at 1.0f, a value that none of the expected results share, so a rule that left an
    // output unwritten would fail the comparison.
    float first = 1.0f;
    float second = 1.0f;
    a.Rule1(first, second);
    EXPECT_EQ(first, 60.0f);
    EXPECT_EQ(second, 60.0f);
    // The input 7.5 goes to the second output and the first becomes 0.
    a.Rule2(7.5f, first, second);
    EXPECT_EQ(first, 0.0f);
    EXPECT_EQ(second, 7.5f);
    EXPECT_EQ(a.Rule4(3.0f), 3.0f);
    EXPECT_TRUE(static_cast<bool>(a.Rule5()));
    EXPECT_EQ(a.Rule6(), 16);
    EXPECT_EQ(a.Rule7(), -40.0f);

    game::ValueRulesProviderB& b = hub.Exposed<game::ValueRulesProviderB>();
    EXPECT_EQ(b.Rule1(), 0.0f);
    EXPECT_EQ(b.Rule2(), 0.375f);
    EXPECT_EQ(b.Rule3(std::nullopt), 0.375f) << "an absent value counts as 6";
    // The value scales in sixteenths: 8 / 16 = 0.5, and the absent value above gives 6 / 16 =
    // 0.375.
    EXPECT_EQ(b.Rule3(8), 0.5f);

    const game::ValueRulesProviderC& c = hub.Exposed<game::ValueRulesProviderC>();
    // For each of these kinds the last argument comes back unchanged, even with a null first
    // argument.
    for (std::int32_t kind : {0, 9, 10, 11})
        EXPECT_EQ(c.Rule2(nullptr, kind, 42), 42) << kind;
    EXPECT_FALSE(c.Rule4());

    game::FlagRulesProvider& flag = hub.Exposed<game::FlagRulesProvider>();
    // Rule1 changes state held in the exposed object, so the flag is read before and after through
    // the same reference.
    EXPECT_FALSE(flag.GetFlag());
    flag.Rule1();
    EXPECT_TRUE(flag.GetFlag());
}

TEST_F(ExposingHookTest, AnInstalledProviderIsHandedOutInPlaceOfTheDefaults) {
    ServiceHub& hub = ServiceHub::Instance();
    hub.InstallProvider(std::make_shared<HalfStepRules>());
    EXPECT_EQ(hub.Exposed<game::ValueRulesProviderB>().Rule2(), 0.5f);
    EXPECT_EQ(hub.Exposed<game::ValueRulesProviderB>().Rule3(8), 0.5f) << "its other rules keep the defaults";
    EXPECT_EQ(hub.Exposed<game::ValueRulesProviderA>().Rule6(), 16) << "the other bases are untouched";
}

}  // namespace
