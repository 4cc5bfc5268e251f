// The preload set's move of ready items from its pending lists.

#include "game/field/map/FieldPreloadSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "support/EngineTest.h"

namespace {

using game::FieldPreloadSet;
using game::IPreparable;

class Part : public IPreparable {
public:
    void Prepare() override {}
    bool IsReady() override { return ready; }
    void Release() override {}
    bool ready = false;
};
class OtherPart final : public Part {};
class Prototype final : public Part {};

class FieldPreloadSetTest : public EngineTest {};

TEST_F(FieldPreloadSetTest, ReadyItemsOfTheTypeMoveInOrderAndTheRestStay) {
    auto waiting = std::make_shared<Prototype>();
    auto first = std::make_shared<Prototype>();
    auto twice = std::make_shared<Prototype>();
    first->ready = twice->ready = true;
    FieldPreloadSet::PreparableList pending{first, waiting, twice, twice};
    std::vector<std::shared_ptr<Prototype>> ready;
    FieldPreloadSet::PreparableList moved{waiting};
    FieldPreloadSet::MoveReadyItems(pending, ready, moved);
    EXPECT_EQ(ready, (std::vector<std::shared_ptr<Prototype>>{first, twice, twice}));
    EXPECT_EQ(moved, (FieldPreloadSet::PreparableList{first, twice, twice})) << "moved starts empty";
    EXPECT_EQ(pending, (FieldPreloadSet::PreparableList{waiting}))
        << "both copies of the twice-listed item left";
    EXPECT_EQ(console().Count(eng::LogType::Error, "FieldPreloadSet"), 0u);

    FieldPreloadSet::MoveReadyItems(pending, ready, moved);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(pending.size(), 1u) << "not ready: it waits";
    waiting->ready = true;
    FieldPreloadSet::MoveReadyItems(pending, ready, moved);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(ready.back(), waiting);
}

TEST_F(FieldPreloadSetTest, AReadyItemOfAnotherTypeLeavesWithOneErrorSoTheWaitEnds) {
    auto foreign = std::make_shared<OtherPart>();
    auto own = std::make_shared<Prototype>();
    foreign->ready = true;
    FieldPreloadSet::PreparableList pending{foreign, own};
    std::vector<std::shared_ptr<Prototype>> ready;
    FieldPreloadSet::PreparableList moved;
    FieldPreloadSet::MoveReadyItems(pending, ready, moved);
    EXPECT_EQ(pending, (FieldPreloadSet::PreparableList{own}));
    EXPECT_TRUE(ready.empty());
    EXPECT_TRUE(moved.empty());
    ASSERT_EQ(console().Count(eng::LogType::Error, "FieldPreloadSet"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "OtherPart"), 1u) << "the error names the type";
}

TEST_F(FieldPreloadSetTest, AMissingItemIsTheNullReferenceErrorAndPendingKeepsEveryItem) {
    auto first = std::make_shared<Prototype>();
    first->ready = true;
    FieldPreloadSet::PreparableList pending{first, nullptr};
    std::vector<std::shared_ptr<Prototype>> ready;
    FieldPreloadSet::PreparableList moved;
    EXPECT_THROW(FieldPreloadSet::MoveReadyItems(pending, ready, moved), eng::NullReferenceException);
    EXPECT_EQ(pending.size(), 2u);
    EXPECT_EQ(ready.size(), 1u) << "what moved so far";
    EXPECT_EQ(moved.size(), 1u);
}

}  // namespace
