/*
 * Checks how AssetNames::ApplyIdVariant turns a plain name, an id and the alternative flag into a
 * final asset name. The fixture puts four fixed names into the data before loading, and expected
 * suffixes are read from AssetSuffixTable so that the tests do not repeat them. A fixed name wins
 * outside the alternative; otherwise the result is the given name, with or without the id's
 * suffix. The second test registers a provider at the shared ServiceHub, which can hold back the
 * suffix.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/hooks/NameKeepHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/rules/AssetNames.h"
#include "game/data/rules/AssetSuffixTable.h"

namespace {

using game::AssetNames;

// Keeps the plain name of id 34 only.
class KeepsId34 final : public game::NameKeepProvider {
public:
    std::int32_t VariantId() const override { return 6; }
    bool KeepsName(std::int32_t id) const override { return id == 34; }
};

// The sample's rule texts with the fixed names of 601, 665, 666 and 681 added.
class AssetNamesTest : public CopiedDataTest {
protected:
    void SetUp() override {
        Append("table02", "601,stone\n665,frog\n666,mini\n681,beast\n");
        ASSERT_TRUE(LoadAll());
    }
    // Dereferences the look-up, so use it only for ids that have a suffix; id 5 has none and is
    // written out as plain "look".
    static std::string Suffix(std::int32_t id) { return *game::AssetSuffixTable::Find(id); }
};

TEST_F(AssetNamesTest, FixedNamesSuffixesAndPlainNamesByIdAndAlternative) {
    struct Case {
        std::int32_t id;
        bool alternative;
        std::string expected;
    };
    const std::vector<Case> cases{
        {601, false, "stone"},
        {601, true, "stone_detail"},
        {665, false, "frog"},
        {665, true, "look"},  // the name unchanged, no suffix though 665 has one
        {666, false, "mini"},
        {666, true, "look"},
        {681, false, "beast"},
        {681, true, "look" + Suffix(681)},
        {34, false, "look" + Suffix(34)},
        {34, true, "look" + Suffix(34)},
        {402, false, "look" + Suffix(402)},
        {5, false, "look"},  // no suffix: the name alone
        {5, true, "look"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetNames::ApplyIdVariant("look", c.id, c.alternative), c.expected)
            << c.id << " " << c.alternative;
}

TEST_F(AssetNamesTest, TheNameKeepingHookKeepsAPlainNameOnlyOutsideTheAlternative) {
    // Without this provider id 34 gets its suffix in both modes, as the table of cases above
    // expects.
    game::ServiceHub::Instance().GetSideHook<game::NameKeepHook>().SetProvider(std::make_shared<KeepsId34>());
    EXPECT_EQ(AssetNames::ApplyIdVariant("look", 34, false), "look");
    // The provider would keep id 34, yet the alternative still appends the suffix.
    EXPECT_EQ(AssetNames::ApplyIdVariant("look", 34, true), "look" + Suffix(34));
    EXPECT_EQ(AssetNames::ApplyIdVariant("look", 32, false), "look" + Suffix(32)) << "only the ids it keeps";
    EXPECT_EQ(AssetNames::ApplyIdVariant("look", 665, false), "frog") << "fixed names do not ask the hook";
}

}  // namespace
