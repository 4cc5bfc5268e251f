#include "game/core/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/JsonDictionary.h"
#include "game/core/JsonPairLists.h"

namespace {

using Map = game::InsertionOrderedMap<int, std::string>;
using Pairs = std::vector<std::pair<int, std::string>>;

Pairs Entries(const Map& map) {
    return Pairs(map.begin(), map.end());
}

TEST(InsertionOrderedMapTest, KeysKeepThePlaceTheyWereFirstSetIn) {
    Map map;
    map[3] = "c";
    map[1] = "a";
    EXPECT_FALSE(map.emplace(3, "again").second) << "a held key is not added twice";
    map[1] = "A";
    EXPECT_TRUE(map.emplace(2, "b").second);
    EXPECT_EQ(Entries(map), (Pairs{{3, "c"}, {1, "A"}, {2, "b"}}));
    EXPECT_EQ(map.at(2), "b");
    EXPECT_THROW(map.at(9), eng::KeyNotFoundException);
    EXPECT_EQ(map.erase(1), 1u);
    EXPECT_EQ(map.erase(1), 0u);
    map[1] = "new";
    EXPECT_EQ(Entries(map), (Pairs{{3, "c"}, {2, "b"}, {1, "new"}})) << "set again after removal: last";
}

TEST(InsertionOrderedMapTest, ItsSavedFormKeepsTheOrderAndReadsTheSortedForm) {
    Map map;
    map[5] = "e";
    map[2] = "b";
    using Lists = game::JsonPairLists<int, std::string>;
    const std::string text = Lists::ToText(map);
    EXPECT_EQ(text, R"({"keys":[5,2],"values":["e","b"]})");
    EXPECT_EQ(Entries(Lists::FromText(text)), (Pairs{{5, "e"}, {2, "b"}}));
    // A dictionary saved sorted reads back sorted; a repeated key keeps its first place and its later value.
    EXPECT_EQ(Entries(Lists::FromText(game::JsonDictionary<int, std::string>::ToText({{5, "e"}, {2, "b"}}))),
              (Pairs{{2, "b"}, {5, "e"}}));
    EXPECT_EQ(Entries(Lists::FromText(R"({"keys":[4,1,4],"values":["x","y","z","surplus"]})")),
              (Pairs{{4, "z"}, {1, "y"}}));
    EXPECT_TRUE(Lists::FromText("").empty());
}

}  // namespace
