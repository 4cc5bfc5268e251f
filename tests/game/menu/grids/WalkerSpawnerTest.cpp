// Who walks into the walking scene next: each character of the pairings once a fill, in random order, never
// the leader's character and never the previous fill's last one.

#include "game/menu/grids/WalkerSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/math/Random.h"
#include "game/menu/grids/PairingSpriteSet.h"
#include "game/system/assets/ViewerSpriteSet.h"
#include "support/EngineTest.h"

namespace {

using game::grids::PairingSpriteSet;
using game::grids::WalkerSpawner;

// Only the id and the character matter to the draws tested here; the other two values are the same
// for each pairing and the sprite set is empty.
PairingSpriteSet Pairing(int id, int character) {
    return {{id, character, 1, 1}, std::make_shared<game::ViewerSpriteSet>()};
}

// Keeps the order of the fill, since the tests compare orders as well as contents.
std::vector<int> Characters(const std::vector<PairingSpriteSet>& fill) {
    std::vector<int> characters;
    for (const PairingSpriteSet& entry : fill)
        characters.push_back(entry.row.characterId);
    return characters;
}

class WalkerSpawnerTest : public EngineTest {};

TEST_F(WalkerSpawnerTest, AFillHoldsEveryOtherCharacterOnceAndLeavesOutThePreviousTail) {
    const std::vector<PairingSpriteSet> pool{Pairing(1, 2), Pairing(2, 3), Pairing(3, 4)};
    std::set<std::vector<int>> orders;
    // A fixed seed makes each draw repeatable, and twenty of them give both orders a chance to
    // appear.
    for (int seed = 1; seed <= 20; ++seed) {
        eng::Random::InitState(seed);
        // The arguments are the pool, the leader's character and the previous fill's last
        // character. No pairing has character 0, so 0 excludes nobody.
        const std::vector<int> fill = Characters(WalkerSpawner::DrawFill(pool, 2, 0));
        ASSERT_EQ(fill.size(), 2u) << "the leader's character 2 is left out";
        EXPECT_EQ(std::set<int>(fill.begin(), fill.end()), (std::set<int>{3, 4}));
        orders.insert(fill);
    }
    // Two characters remain, 3 and 4, and they can stand in only two orders.
    EXPECT_EQ(orders.size(), 2u) << "both orders come up";
    // Leader 2 and tail 4 both drop out, which leaves character 3 alone.
    EXPECT_EQ(Characters(WalkerSpawner::DrawFill(pool, 2, 4)), std::vector<int>{3}) << "after a tail of 4";
    EXPECT_TRUE(WalkerSpawner::DrawFill({Pairing(1, 2)}, 2, 0).empty()) << "all excluded: nobody";
}

TEST_F(WalkerSpawnerTest, ACharacterWithSeveralPairingsIsQueuedOnceWithOneOfThem) {
    // The leader's character 1 is in no pairing, so nobody is excluded. Four rows but two
    // different characters give a fill of two.
    const std::vector<PairingSpriteSet> pool{Pairing(1, 3), Pairing(2, 3), Pairing(3, 3), Pairing(4, 5)};
    std::set<int> chosen;
    for (int seed = 1; seed <= 30; ++seed) {
        eng::Random::InitState(seed);
        const std::vector<PairingSpriteSet> fill = WalkerSpawner::DrawFill(pool, 1, 0);
        ASSERT_EQ(fill.size(), 2u);
        // Character 5 has a single row, so only the rows drawn for character 3 are collected.
        for (const PairingSpriteSet& entry : fill)
            if (entry.row.characterId == 3)
                chosen.insert(entry.row.id);
    }
    EXPECT_EQ(chosen, (std::set<int>{1, 2, 3})) << "any of its three rows";
}

}  // namespace
