// The preload set's move of ready items from its pending lists, and its prototype load run again.

#include "game/field/map/FieldPreloadSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/ObjectAssetGroupRecord.h"
#include "game/field/map/MapObjectPrototype.h"
#include "support/EngineTest.h"

namespace {

using game::FieldPreloadSet;
using game::IPreparable;

// A preload item whose readiness the test sets by hand. Prepare and Release do nothing, so only
// the moving between lists is under test.
class Part : public IPreparable {
public:
    void Prepare() override {}
    bool IsReady() override { return ready; }
    void Release() override {}
    bool ready = false;
};
// The two final classes are siblings: an OtherPart is a valid pending item but cannot be cast to
// Prototype, which is what the type check needs to be tried on.
class OtherPart final : public Part {};
class Prototype final : public Part {};

class FieldPreloadSetTest : public EngineTest {};

TEST_F(FieldPreloadSetTest, ReadyItemsOfTheTypeMoveInOrderAndTheRestStay) {
    auto waiting = std::make_shared<Prototype>();
    auto first = std::make_shared<Prototype>();
    auto twice = std::make_shared<Prototype>();
    first->ready = twice->ready = true;
    // One item is listed twice on purpose. Each listing is moved on its own, so two ready items in
    // three listings give three entries, in pending order.
    FieldPreloadSet::PreparableList pending{first, waiting, twice, twice};
    std::vector<std::shared_ptr<Prototype>> ready;
    // Starting the list with an unrelated item shows that the call empties it before adding what
    // it moved.
    FieldPreloadSet::PreparableList moved{waiting};
    FieldPreloadSet::MoveReadyItems(pending, ready, moved);
    EXPECT_EQ(ready, (std::vector<std::shared_ptr<Prototype>>{first, twice, twice}));
    EXPECT_EQ(moved, (FieldPreloadSet::PreparableList{first, twice, twice})) << "moved starts empty";
    EXPECT_EQ(pending, (FieldPreloadSet::PreparableList{waiting}))
        << "both copies of the twice-listed item left";
    // An item that is merely not ready is no error, so nothing is logged for the one that waits.
    EXPECT_EQ(console().Count(eng::LogType::Error, "FieldPreloadSet"), 0u);

    FieldPreloadSet::MoveReadyItems(pending, ready, moved);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(pending.size(), 1u) << "not ready: it waits";
    waiting->ready = true;
    FieldPreloadSet::MoveReadyItems(pending, ready, moved);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(ready.back(), waiting);
}

// The foreign item leaves the pending list but enters neither result. Were it kept, a caller
// waiting for the list to empty would wait for ever. The item of the right type stays because it
// is not ready.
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

// The walk fails at the second entry, after the first was already added to both results. Pending
// still has two entries, so items are taken out of it only once the whole walk has succeeded. A
// caller that catches the error finds the first item in pending and in the results at once.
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

// The sample's master data loaded: its object asset group table holds the sundial gnomon's record.
class FieldPreloadSetLoadTest : public MasterDataTestBase {
protected:
    FieldPreloadSetLoadTest() { EXPECT_TRUE(LoadAll()); }
    // Runs the set's prototype load to its end; answers whether it ended within the frames.
    bool LoadPrototypes(const std::shared_ptr<FieldPreloadSet>& set) {
        // The coroutine runs on the master data component and is given the shared pointer to the
        // set. The wait is bounded, so a load that hangs gives false instead of blocking the test.
        eng::Coroutine load = data->StartCoroutine(FieldPreloadSet::LoadPrototypes(set));
        return host.RunUntil([&] { return load.IsFinished(); }, 30);
    }
};

// Every battle's preparation runs the set's load task again while the set is kept: the second run finds
// every record's prototype in the set and makes none again, so the set keeps one prototype per record.
TEST_F(FieldPreloadSetLoadTest, ASecondLoadKeepsOnePrototypePerRecord) {
    const auto* records = game::MasterData::Instance()->GetAll<game::ObjectAssetGroupRecord>();
    ASSERT_NE(records, nullptr);
    ASSERT_FALSE(records->empty()) << "the sample has an object asset group record";
    auto set = std::make_shared<FieldPreloadSet>();
    ASSERT_TRUE(LoadPrototypes(set));
    ASSERT_EQ(set->prototypes.size(), records->size());
    // The pointer is copied, not bound by reference, so it still names the first prototype after
    // the set changes. It also keeps that object alive through Clear, so a new prototype cannot
    // take its address and pass for it in the last comparison.
    const std::shared_ptr<game::MapObjectPrototype> first = set->prototypes.front();
    EXPECT_TRUE(first->IsLoaded());
    // Prototypes follow the order of the records, which is why the first of each can be compared.
    EXPECT_EQ(first->GetId(), records->begin()->GetId());
    EXPECT_EQ(first->GetGroup(), records->begin()->GetAssetGroup());

    ASSERT_TRUE(LoadPrototypes(set));
    EXPECT_EQ(set->prototypes.size(), records->size()) << "no second prototype of a record";
    EXPECT_EQ(set->prototypes.front(), first) << "the loaded prototype is kept";

    // Clearing removes what a further load would recognise, so the records are loaded again into
    // new objects.
    set->Clear();
    ASSERT_TRUE(LoadPrototypes(set));
    EXPECT_EQ(set->prototypes.size(), records->size()) << "a cleared set loads them anew";
    EXPECT_NE(set->prototypes.front(), first);
}

}  // namespace
