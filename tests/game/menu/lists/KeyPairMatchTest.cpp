/*
 * Checks a small matcher built from a key, a second key and a flag value, which compares the key
 * pair and the flag independently of each other.
 */
#include "game/menu/lists/KeyPairMatch.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using game::lists::KeyPairMatch;

TEST(KeyPairMatchTest, TheKeyPairNeedsBothKeysAndTheFlagANonZeroEqualValue) {
    const KeyPairMatch match{7, 2, 5};
    struct Case {
        std::int32_t key;
        std::uint8_t second;
        bool matches;
    };
    // One case matches and each other case changes a single key, so neither key can be ignored; -7
    // shows that the sign counts.
    for (const Case& c : {Case{7, 2, true}, Case{7, 3, false}, Case{8, 2, false}, Case{-7, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << ", second " << int(c.second));
        EXPECT_EQ(match.MatchesKeyPair(c.key, c.second), c.matches);
    }
    // The second key is one byte: 258 arrives as 2 only where the element itself stores a byte.
    EXPECT_TRUE(match.MatchesKeyPair(7, static_cast<std::uint8_t>(258)));

    EXPECT_TRUE(match.MatchesFlagOf(5));
    EXPECT_FALSE(match.MatchesFlagOf(4));
    const KeyPairMatch zero{7, 2, 0};
    EXPECT_FALSE(zero.MatchesFlagOf(0)) << "a value of 0 is no flag, even when the object's is 0";
}

}  // namespace
