#include "game/state/owned/OwnedItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/TableRecords.h"

namespace {

using game::OwnedItem;
using master_test::MakeRecord;

std::unique_ptr<game::ContentRecord> Content(std::int32_t id, std::int32_t kind) {
    return MakeRecord<game::ContentRecord>({{0, id}, {2, kind}, {3, 1}},
                                           {{0, "item.name"}, {2, "item.detail"}});
}

// The int columns of every record hold their column number plus the given offset, so that each stat shows
// which column it came from.
template <class C>
std::unique_ptr<C> Numbered(std::int32_t offset) {
    std::map<int, std::int32_t> ints;
    for (int column = 0; column < C::kLayout.intColumns; ++column)
        ints[column] = column + offset;
    return MakeRecord<C>(ints);
}

struct Stats {
    std::int32_t subKind, detailId, detailValue, a, b, c, d, e, f, g;
};

Stats StatsOf(const OwnedItem& item) {
    return {item.GetSubKind(), item.GetDetailId(), item.GetDetailValue(), item.GetStatA(), item.GetStatB(),
            item.GetStatC(),   item.GetStatD(),    item.GetStatE(),       item.GetStatF(), item.GetStatG()};
}

void ExpectStats(const OwnedItem& item, const Stats& expected) {
    const Stats actual = StatsOf(item);
    EXPECT_EQ(actual.subKind, expected.subKind);
    EXPECT_EQ(actual.detailId, expected.detailId);
    EXPECT_EQ(actual.detailValue, expected.detailValue);
    EXPECT_EQ(actual.a, expected.a);
    EXPECT_EQ(actual.b, expected.b);
    EXPECT_EQ(actual.c, expected.c);
    EXPECT_EQ(actual.d, expected.d);
    EXPECT_EQ(actual.e, expected.e);
    EXPECT_EQ(actual.f, expected.f);
    EXPECT_EQ(actual.g, expected.g);
}

class OwnedItemTest : public MasterDataTestBase {
protected:
    OwnedItemTest() { EXPECT_TRUE(LoadAll()); }
};

TEST_F(OwnedItemTest, EachKindTakesItsValuesFromItsDetailAndExtraRecords) {
    const auto kind1 = Content(5, 1);
    const auto item = Numbered<game::ItemRecord>(100);
    const OwnedItem one(kind1.get(), item.get(), 4);
    EXPECT_EQ(one.GetId(), 5);
    EXPECT_EQ(one.GetKind(), 1);
    EXPECT_EQ(one.GetCount(), 4);
    EXPECT_EQ(one.GetKindOneDetail(), item.get());
    ExpectStats(one, {0, 100, 101, 111, 110, 103, 121, 122, 123, 124});

    // Equipment: int 7 names the slot flags (record 2 of the sample), the extra record gives A, C and E.
    const auto kind2 = Content(11, 2);
    const auto equipment =
        MakeRecord<game::EquipmentRecord>({{0, 7}, {1, 8}, {2, 2}, {7, 2}, {37, 60}, {38, 61}});
    const auto extra = Numbered<game::Table44Record>(1000);
    const OwnedItem two(kind2.get(), equipment.get(), 1, extra.get());
    ExpectStats(two, {2, 7, 8, 1018, 0, 1007, 0, 1029, 60, 61});
    ASSERT_NE(two.GetLinkedRecord(), nullptr);
    EXPECT_EQ(two.GetLinkedRecord()->GetId(), 2);
    EXPECT_EQ(two.GetExtraId(), 1000);
    EXPECT_TRUE(two.IsSubKind2());

    const auto kind3 = Content(30, 3);
    const auto detail3 =
        MakeRecord<game::Table11Record>({{0, 9}, {1, 3}, {2, 5}, {4, 1}, {31, 70}, {32, 71}});
    const OwnedItem three(kind3.get(), detail3.get(), 2, nullptr);
    ExpectStats(three, {5, 9, 3, 0, 0, 0, 0, 0, 70, 71});
    EXPECT_EQ(three.GetLinkedRecord()->GetId(), 1);
    EXPECT_EQ(three.GetExtraRecord(), nullptr);
    EXPECT_EQ(three.GetExtraId(), 0);
}

TEST_F(OwnedItemTest, AKindMismatchWarnsAndLeavesAnItemWithoutRecords) {
    const auto kind2 = Content(11, 2);
    const auto item = Numbered<game::ItemRecord>(0);
    console().Clear();
    const OwnedItem mismatched(kind2.get(), item.get(), 3);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "kind 2 cannot make an item of kind 1 (item 11)"), 1u);
    EXPECT_EQ(mismatched.GetId(), 0);
    EXPECT_EQ(mismatched.GetCount(), 0);
    EXPECT_EQ(mismatched.GetKindOneDetail(), nullptr);

    // A kind-2 set-up without its detail record is an item with nothing set; its name and keys are empty.
    const OwnedItem bare(kind2.get(), static_cast<const game::EquipmentRecord*>(nullptr), 3, nullptr);
    EXPECT_EQ(bare.GetId(), 0);
    EXPECT_EQ(bare.GetCount(), 0);
    EXPECT_EQ(bare.GetDisplayName(), "");
    EXPECT_EQ(bare.GetNameKey(), "");

    EXPECT_THROW(OwnedItem(nullptr, item.get(), 1), eng::ArgumentNullException);
    const auto kind1 = Content(5, 1);
    EXPECT_THROW(OwnedItem(kind1.get(), static_cast<const game::ItemRecord*>(nullptr), 1),
                 eng::ArgumentNullException);
    const auto kind3 = Content(30, 3);
    EXPECT_THROW(OwnedItem(kind3.get(), static_cast<const game::Table11Record*>(nullptr), 1, nullptr),
                 eng::ArgumentNullException);
}

TEST_F(OwnedItemTest, ACopyKeepsTheCountAndRecordsButNotTheMarkFlagOrIdListsItShares) {
    const auto kind1 = Content(5, 1);
    const auto item = Numbered<game::ItemRecord>(0);
    OwnedItem source(kind1.get(), item.get(), 6);
    source.SetMark(3);
    source.SetFlag(true);
    source.GetIdLists()[1] = {4, 5};
    source.SetTag(std::make_shared<int>(9));

    OwnedItem copy(source);
    EXPECT_EQ(copy.GetCount(), 6);
    EXPECT_EQ(copy.GetStored(), source.GetStored());
    EXPECT_EQ(copy.GetItemRecord(), source.GetItemRecord());
    EXPECT_EQ(copy.GetTag(), source.GetTag());
    EXPECT_EQ(copy.GetMark(), 0);
    EXPECT_FALSE(copy.GetFlag());
    copy.GetIdLists()[1].push_back(6);
    EXPECT_EQ(source.GetIdLists().at(1), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(copy.CountIdListEntries(), 3);
    copy.SetCount(1);
    EXPECT_EQ(source.GetCount(), 6);
}

TEST_F(OwnedItemTest, KindPredicatesNeedTheItemKindAndTheirDetailRecord) {
    const auto kind1 = Content(5, 1);
    const auto flags = MakeRecord<game::ItemRecord>({{0, 1}, {2, 2}, {14, 1}, {15, 1}, {16, 1}, {17, 0}});
    const OwnedItem one(kind1.get(), flags.get(), 1);
    EXPECT_TRUE(one.IsKindOneColumn2Is2());
    EXPECT_TRUE(one.IsKind1Column15Set());
    EXPECT_TRUE(one.IsKind1Column16Set());
    EXPECT_FALSE(one.IsKind1Column17Set());
    EXPECT_TRUE(one.IsColumnSetByKind());
    EXPECT_FALSE(one.IsKind2Column3Is12());

    const auto kind2 = Content(11, 2);
    const auto gear = MakeRecord<game::EquipmentRecord>({{0, 1}, {3, 13}, {15, 1}, {17, 1}});
    const OwnedItem two(kind2.get(), gear.get(), 1, nullptr);
    EXPECT_TRUE(two.IsKind2Column3Is13());
    EXPECT_FALSE(two.IsKind2Column3Is12());
    EXPECT_TRUE(two.IsKind2Column17Set());
    EXPECT_TRUE(two.IsColumnSetByKind());

    const auto kind3 = Content(30, 3);
    const auto detail3 = MakeRecord<game::Table11Record>({{0, 1}, {14, 1}, {15, 1}});
    EXPECT_FALSE(OwnedItem(kind3.get(), detail3.get(), 1, nullptr).IsColumnSetByKind());
}

TEST_F(OwnedItemTest, AStoredItemComesBackFromItsRecordsAndAnUnknownOneWarns) {
    const auto sword = OwnedItem::FromStored({11, 2});
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->GetKind(), 2);
    EXPECT_EQ(sword->GetDetailId(), 1);
    EXPECT_EQ(sword->GetStored(), (game::OwnedItemData{11, 2}));
    EXPECT_EQ(sword->ToJson(), R"({"ItemId":11,"Count":2})");

    const auto tonic = OwnedItem::FromStored({1, 5});
    ASSERT_NE(tonic, nullptr);
    EXPECT_EQ(tonic->GetKindOneDetail()->GetId(), 1);

    console().Clear();
    EXPECT_EQ(OwnedItem::FromStored({777, 1}), nullptr);
    EXPECT_EQ(OwnedItem::FromStored({21, 1}), nullptr);  // an ability content is no item
    EXPECT_EQ(console().Count(eng::LogType::Warning), 2u);
}

}  // namespace
