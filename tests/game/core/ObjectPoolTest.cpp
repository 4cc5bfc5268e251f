/*
 * Borrows instances from a pool, gives them back and checks which ones return and in what state.
 * The pooled values are move-only pointers or plain ints, so a pointer's address shows whether an
 * instance was reused. ObjectPool is tried as a local object, while the list pools are reached
 * through static calls and keep their lists between calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/ListPool.h"
#include "game/core/ObjectPool.h"
#include "game/core/PooledLists.h"
#include "support/EngineTest.h"

namespace {

using Box = std::unique_ptr<std::string>;

TEST(ObjectPoolTest, PreloadedInstancesComeOutBeforeANewOneIsMade) {
    game::ObjectPool<Box> pool(nullptr, 3);
    std::vector<Box> borrowed;
    // The three instances stay in the vector, so their addresses cannot be reused and a different
    // address for the fourth really means a new instance.
    for (int i = 0; i < 3; ++i)
        borrowed.push_back(pool.Get());
    EXPECT_EQ(pool.CountFree(), 0u);
    Box fourth = pool.Get();
    ASSERT_NE(fourth, nullptr);
    for (const Box& box : borrowed)
        EXPECT_NE(box.get(), fourth.get());
}

TEST(ObjectPoolTest, GetAfterReleaseGivesTheReleasedInstanceAfterItsReleaseAction) {
    int released = 0;
    game::ObjectPool<Box> pool([&released](Box& box) {
        ++released;
        *box = "released";
    });
    Box first = pool.Get();
    // The address is taken before the move, because first is null once it has been released.
    std::string* raw = first.get();
    *first = "used";
    pool.Release(std::move(first));
    EXPECT_EQ(released, 1);
    Box again = pool.Get();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(*again, "released");
    // The action runs on release only.
    EXPECT_EQ(released, 1);
    // The empty value is no instance: nothing is kept, no action runs.
    pool.Release(nullptr);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(pool.CountFree(), 0u);
}

TEST(ObjectPoolTest, ValueTypesCountTheirDefaultAsEmpty) {
    game::ObjectPool<int> pool;
    pool.Release(0);
    EXPECT_EQ(pool.CountFree(), 0u);
    // The same value released twice is kept twice: the pool does not look for duplicates, so the
    // count is 2.
    pool.Release(7);
    pool.Release(7);
    EXPECT_EQ(pool.CountFree(), 2u);
    EXPECT_EQ(pool.Get(), 7);
}

class ListPoolTest : public EngineTest {};

TEST_F(ListPoolTest, AReleasedListComesBackEmptyWithItsCapacity) {
    auto list = game::PooledLists::Get<int>();
    ASSERT_NE(list, nullptr);
    list->assign(64, 5);
    // The capacity is read back rather than taken as 64, since a vector may reserve more than it
    // was assigned.
    const std::size_t capacity = list->capacity();
    const std::vector<int>* raw = list.get();
    game::PooledLists::Release<int>(std::move(list));
    // Released through PooledLists but fetched through ListPool: getting the same address back
    // shows that both use one pool for int lists.
    auto again = game::ListPool<int>::Get();
    EXPECT_EQ(again.get(), raw);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), capacity);
    game::ListPool<int>::Release(std::move(again));
}

TEST_F(ListPoolTest, ReleasingNoListChangesNothing) {
    // The count is compared with its earlier value because the static pool need not be empty here.
    const std::size_t before = game::ListPool<float>::CountFree();
    game::ListPool<float>::Release(nullptr);
    EXPECT_EQ(game::ListPool<float>::CountFree(), before);
}

}  // namespace
