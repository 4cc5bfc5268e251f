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

// Keyed by objects, the entries keep the order they were set in, not their keys' addresses; a list of pairs
// keeps its order and a repeated key its first value; a missing object key throws without its address.
TEST(InsertionOrderedMapTest, ObjectKeysKeepTheirOrderWhateverTheirAddresses) {
    int cells[3] = {0, 0, 0};
    game::InsertionOrderedMap<const int*, int> map{{&cells[2], 2}, {&cells[0], 0}, {&cells[2], 9}};
    map[&cells[1]] = 1;
    std::vector<std::pair<const int*, int>> entries(map.begin(), map.end());
    EXPECT_EQ(entries,
              (std::vector<std::pair<const int*, int>>{{&cells[2], 2}, {&cells[0], 0}, {&cells[1], 1}}));
    map.erase(&cells[0]);
    EXPECT_THROW(map.at(&cells[0]), eng::KeyNotFoundException);
    EXPECT_EQ(map.at(&cells[1]), 1);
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
