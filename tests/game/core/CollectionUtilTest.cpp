/*
 * Checks a merge of two maps that keeps the union of their keys and, where both hold a key, the
 * value from the first argument.
 */
#include "game/core/CollectionUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

namespace {

using game::CollectionUtil;

TEST(CollectionUtilTest, MergeKeepsEveryKeyAndTheFirstValue) {
    const std::map<int, std::string> a{{1, "a1"}, {2, "a2"}};
    const std::map<int, std::string> b{{2, "b2"}, {3, "b3"}};
    const std::map<int, std::string> c{{3, "c3"}, {4, "c4"}};
    EXPECT_EQ(CollectionUtil::MergeDictionaries(a, b),
              (std::map<int, std::string>{{1, "a1"}, {2, "a2"}, {3, "b3"}}));
    // A third map is folded in by merging the result again: key 3 keeps "b3" from the inner merge
    // and "c3" is dropped.
    EXPECT_EQ(CollectionUtil::MergeDictionaries(CollectionUtil::MergeDictionaries(a, b), c),
              (std::map<int, std::string>{{1, "a1"}, {2, "a2"}, {3, "b3"}, {4, "c4"}}));
    EXPECT_EQ(CollectionUtil::MergeDictionaries({}, b), b);
    EXPECT_EQ(CollectionUtil::MergeDictionaries(a, {}), a);
}

TEST(CollectionUtilTest, MergeWorksOnHashMaps) {
    const std::unordered_map<std::string, int> a{{"hp", 1}};
    const std::unordered_map<std::string, int> b{{"hp", 2}, {"mp", 3}};
    EXPECT_EQ(CollectionUtil::MergeDictionaries(a, b),
              (std::unordered_map<std::string, int>{{"hp", 1}, {"mp", 3}}));
}

}  // namespace
