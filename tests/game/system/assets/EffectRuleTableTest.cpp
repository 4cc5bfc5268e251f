/*
 * Checks that a JSON object of named whole numbers becomes a lookup table, first from text given
 * directly and then from a loaded asset. A text that does not read raises an exception and leaves
 * no rules behind, neither old ones nor those read before the fault. Building from an asset does
 * not load it: the asset has to be in already.
 */
#include "game/system/assets/EffectRuleTable.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

using game::EffectRuleTable;

TEST(EffectRuleTableTextTest, RulesAreReadByNameAndATextThatDoesNotReadLeavesTheTableEmpty) {
    EffectRuleTable table;
    table.BuildFromText(R"({"rules": {"a": 3, "b": -2}})", "rules");
    EXPECT_EQ(table.GetCount(), 2u);
    EXPECT_EQ(table.Get("a"), 3);
    EXPECT_EQ(table.Get("b"), -2);
    EXPECT_EQ(table.Get("c", 7), 7) << "a rule the table lacks gives the fallback";

    // The fifth text has a good rule ahead of the bad one, so it shows that no part of a failed
    // text is kept. The last number is 2 to the power 32, which does not fit in 32 bits.
    for (const char* text : {"not json", R"([1, 2])", R"({"other": {}})", R"({"rules": [1]})",
                             R"({"rules": {"a": 1, "b": "two"}})", R"({"rules": {"a": 1.5}})",
                             R"({"rules": {"a": 4294967296}})"}) {
        SCOPED_TRACE(text);
        // Filled again before each bad text, so that the count of 0 below shows the failed build
        // emptied the table.
        table.BuildFromText(R"({"rules": {"a": 3}})", "rules");
        try {
            table.BuildFromText(text, "group/name");
            ADD_FAILURE() << "accepted";
        } catch (const eng::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("group/name"), std::string::npos) << e.what();
        }
        EXPECT_EQ(table.GetCount(), 0u);
    }
}

class EffectRuleTableTest : public MasterDataTestBase {};

TEST_F(EffectRuleTableTest, TheSamplesMainEffectAssetBuildsOnceLoadedAndNotBefore) {
    EffectRuleTable& table = EffectRuleTable::Instance();
    EXPECT_THROW(table.Build("field_entry", "effect_rules"), eng::InvalidOperationException);
    EXPECT_THROW(table.Build("field_entry", "no_such_rules"), eng::InvalidOperationException);
    ASSERT_TRUE(loader->TryLoadByName<eng::TextAsset>("field_entry", "effect_rules", false));
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoadedByName("field_entry", "effect_rules"); }, 10));
    table.Build("field_entry", "effect_rules");
    EXPECT_GT(table.GetCount(), 0u);
    // The table counts successful builds only: the two calls that threw above added nothing.
    EXPECT_EQ(table.GetBuildCount(), 1);
}

}  // namespace
