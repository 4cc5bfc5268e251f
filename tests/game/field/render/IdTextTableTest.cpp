/*
 * Checks that the text table covers ids 0 to 64 without gaps or repeats and that a keyed store
 * answers a default for a missing key.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/KeyedStore.h"
#include "game/field/render/IdTextTable.h"

namespace {

using game::render::IdTextTable;

TEST(IdTextTableTest, HoldsIdsZeroToSixtyFourOnceEachWithTheirOwnTexts) {
    // A set drops duplicates, so 65 entries after 65 insertions prove the texts distinct.
    std::set<std::string> texts;
    for (std::int32_t id = 0; id <= 64; ++id) {
        EXPECT_TRUE(IdTextTable::Contains(id)) << id;
        EXPECT_FALSE(IdTextTable::Get(id).empty()) << id;
        texts.insert(IdTextTable::Get(id));
    }
    EXPECT_EQ(texts.size(), 65u) << "no two ids share a text";
    EXPECT_EQ(IdTextTable::Count(), 65u);
    EXPECT_FALSE(IdTextTable::Get(IdTextTable::kDefaultId).empty());
    // One id beyond each end; both give an empty text and no error.
    for (std::int32_t id : {-1, 65})
        EXPECT_EQ(IdTextTable::Get(id), "") << id;
}

TEST(IdTextTableTest, KeyedStoreAnswersTheDefaultForAMissingKey) {
    game::KeyedStore<std::string, int> numbers;
    numbers.Set("seven", 7);
    EXPECT_EQ(numbers.TryGet("seven"), 7);
    EXPECT_EQ(numbers.TryGet("eight"), 0);
    game::KeyedStore<int, std::string> names;
    EXPECT_EQ(names.TryGet(3), "");
}

}  // namespace
