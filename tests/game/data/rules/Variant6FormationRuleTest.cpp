/*
 * Checks which formation numbers Variant6FormationRule answers itself and which it passes to the
 * installed variant rules. One test asks the rule directly, the other goes through the hub's hook
 * before and after the rule is installed as its provider.
 */
#include "game/data/rules/Variant6FormationRule.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/hooks/ConfigValueHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "support/EngineTest.h"

namespace {

using game::Variant6FormationRule;

// Variant rules with a value 12 and a party layout rule of their own.
class FormationTestRules final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    // 7 and 1 differ from the formation's own 2 and 4, so an answer shows which source gave it.
    std::int32_t GetRuleValue12() const override { return 7; }
    std::int32_t GetPartyLayoutRule() const override { return 1; }
};

class Variant6FormationRuleTest : public EngineTest {};

TEST_F(Variant6FormationRuleTest, FormationThreeTwentyFiveHasItsOwnValuesAndOthersTheVariantRules) {
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<FormationTestRules>());
    const Variant6FormationRule rule;
    EXPECT_EQ(rule.ValueA(325), 2) << "whatever the variant rules say";
    EXPECT_EQ(rule.ValueB(325), 4);
    // 324 and 326 sit on either side of 325, which shows that the match is on one number and not
    // on a range.
    for (const std::int32_t formation : {0, 1, 324, 326}) {
        EXPECT_EQ(rule.ValueA(formation), 7) << formation;
        EXPECT_EQ(rule.ValueB(formation), 1) << formation;
    }
}

TEST_F(Variant6FormationRuleTest, TheHookAnswersTheVariantRulesWithoutTheProvider) {
    game::ServiceHub& hub = game::ServiceHub::Instance();
    hub.SetVariantRules(std::make_shared<FormationTestRules>());
    // Fetched before the provider is installed, yet the same reference gives the new answers
    // afterwards.
    const game::ConfigValueHook& values = *hub.Hook<game::ConfigValueHook>();
    EXPECT_EQ(values.ValueB(325), 1);
    EXPECT_EQ(values.ValueA(325), 7);
    hub.InstallProvider(std::make_shared<Variant6FormationRule>());
    EXPECT_EQ(values.ValueB(325), 4);
    EXPECT_EQ(values.ValueA(325), 2);
    EXPECT_EQ(values.ValueB(6), 1);
}

}  // namespace
