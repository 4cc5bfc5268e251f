/*
 * Covers two behaviours built into the display rules provider base: Rule20 writes the text from
 * Rule21 into a holder under key 1, and Rule14 passes on the answer of Rule15. Small derived
 * classes override the source rule, and the test then calls the dependent one.
 */
#include "game/data/hooks/DisplayRulesProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

class LabelRules final : public game::DisplayRulesProvider {
public:
    std::optional<std::string> label;
    std::int32_t VariantId() const override { return 6; }
    std::optional<std::string> Rule21() const override { return label; }
};

TEST(DisplayRulesProviderTest, ApplyLabelWritesKeyOneOnlyForAText) {
    LabelRules rules;
    game::DisplayRulesProvider::TextHolder holder{{1, "kept"}, {2, "other"}};
    // An absent text and an empty one are treated alike: key 1 keeps "kept" instead of being
    // blanked.
    for (const std::optional<std::string>& none :
         {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        rules.label = none;
        rules.Rule20(&holder);
        EXPECT_EQ(holder, (game::DisplayRulesProvider::TextHolder{{1, "kept"}, {2, "other"}}));
    }
    rules.label = "Shown";
    rules.Rule20(nullptr);  // no holder: nothing to write
    rules.Rule20(&holder);
    EXPECT_EQ(holder, (game::DisplayRulesProvider::TextHolder{{1, "Shown"}, {2, "other"}}));
}

TEST(DisplayRulesProviderTest, RuleFourteenAnswersAsRuleFifteen) {
    struct Sequence final : game::DisplayRulesProvider {
        std::int32_t VariantId() const override { return 6; }
        std::vector<std::int32_t> Rule15() const override { return {4, 5}; }
    } rules;
    // Only Rule15 is overridden, so {4, 5} can reach Rule14 only through the virtual call.
    EXPECT_EQ(rules.Rule14(), (std::vector<std::int32_t>{4, 5}));
}

}  // namespace
