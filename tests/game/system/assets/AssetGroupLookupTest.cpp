/*
 * Checks how a group number becomes a registry group: the built-in table answers first, then the
 * installed provider, and with neither the result is 0. A recording provider shows which numbers
 * got past the table.
 */
#include "game/system/assets/AssetGroupLookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/hooks/AssetGroupProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/system/assets/AssetGroupRemap.h"
#include "support/EngineTest.h"

namespace {

using game::AssetGroupLookup;

class AskedGroups final : public game::AssetGroupProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t RegistryGroupOf(std::int32_t groupNumber) const override {
        asked.push_back(groupNumber);
        // Ten times the number sets these answers apart from the table's: 5 gives 50, while the
        // table turns 2 into 7.
        return groupNumber * 10;
    }
    // Mutable because the const override above records its calls here.
    mutable std::vector<std::int32_t> asked;
};

class AssetGroupLookupTest : public EngineTest {};

TEST_F(AssetGroupLookupTest, TheBuiltInTableAnswersItsNumbersAndTheProviderTheRest) {
    auto provider = std::make_shared<AskedGroups>();
    game::ServiceHub::Instance().InstallProvider(provider);
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{{0, 0}, {1, 1},  {2, 7},   {3, 6},
                                                                   {4, 5}, {5, 50}, {-1, -10}};
    for (const auto& [number, group] : cases)
        EXPECT_EQ(AssetGroupLookup::RegistryGroupOf(number), group) << number;
    // Only the numbers outside the table reach the variant.
    EXPECT_EQ(provider->asked, (std::vector<std::int32_t>{5, -1}));
    EXPECT_EQ(game::AssetGroupRemap::Table().size(), 5u);
}

TEST_F(AssetGroupLookupTest, WithoutAProviderAnUnknownNumberIsTheFirstGroup) {
    EXPECT_EQ(AssetGroupLookup::RegistryGroupOf(2), 7);
    // Relies on no provider being left in the ServiceHub singleton by the test above.
    EXPECT_EQ(AssetGroupLookup::RegistryGroupOf(5), 0);
}

}  // namespace
