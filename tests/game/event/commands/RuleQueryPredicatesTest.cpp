#include "game/event/commands/RuleQueryPredicates.h"

#include <gtest/gtest.h>

namespace {

struct Entry {
    bool marked = false;
};

using MarkedInSet = game::KeyedEntryPredicate<Entry, &Entry::marked>;

TEST(RuleQueryPredicatesTest, AKeyedEntryPassesOnlyForAKeyInTheSetWithAMarkedValue) {
    const MarkedInSet test({3, 7});
    const Entry marked{true};
    const Entry unmarked{false};
    struct Case {
        std::int32_t key;
        const Entry* value;
        bool expected;
    };
    for (const Case& c : {Case{3, &marked, true}, Case{7, &marked, true}, Case{3, &unmarked, false},
                          Case{4, &marked, false}, Case{3, nullptr, false}})
        EXPECT_EQ(test(c.key, c.value), c.expected) << c.key;
    EXPECT_FALSE(MarkedInSet({})(3, &marked)) << "an empty set holds no key";
}

struct AlwaysTrue {
    bool operator()(std::int32_t) const { return true; }
};

TEST(RuleQueryPredicatesTest, TheHolderMakesEachStatelessPredicateOnceAndHandsItOutAgain) {
    game::RuleQueryPredicates& holder = game::RuleQueryPredicates::Instance();
    EXPECT_EQ(&holder, &game::RuleQueryPredicates::Instance());
    const AlwaysTrue& first = holder.Get<AlwaysTrue>();
    EXPECT_EQ(&first, &holder.Get<AlwaysTrue>());
    EXPECT_TRUE(first(1));
}

}  // namespace
