/*
 * Combines an offer record with a content record and checks the ids, unit price and total the
 * result answers. It also covers a null offer, a null content and a holder built without either.
 */
#include "game/data/master/RecordHolder.h"

#include <gtest/gtest.h>

#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

using game::RecordHolder;
using master_test::MakeRecord;

// Offers over the sample's items: content 1 is the Herb Tonic, whose item record's int 23 (its price) is 30.
class RecordHolderTest : public MasterDataTestBase {
protected:
    void SetUp() override { ASSERT_TRUE(LoadAll()); }
};

TEST_F(RecordHolderTest, TheUnitPriceIsTheDetailsPriceAndTheOffersInt3) {
    // Any record with ints 3 and 4 serves as the offer.
    const auto offer = MakeRecord<game::EnemyListEntryRecord>({{0, 50}, {3, 7}, {4, 2}});
    // Int 2 is the content kind and int 3 the id of its detail record. Kind 5 adds no detail
    // price, so the offer's 7 stands alone.
    const auto money = MakeRecord<game::ContentRecord>({{0, 60}, {2, 5}, {3, 1}});
    const auto missingDetail = MakeRecord<game::ContentRecord>({{0, 61}, {2, 1}, {3, 999}});
    struct Case {
        const game::ContentRecord* content;
        std::int32_t price;
    };
    // Content 1 costs the item's 30 plus the offer's 7, so 37, and three of them 111. Detail 999
    // finds no item record and adds 0.
    for (const Case& c :
         {Case{data->Get<game::ContentRecord>(1), 37}, Case{money.get(), 7}, Case{missingDetail.get(), 7}}) {
        const auto holder = RecordHolder::FromOffer(offer.get(), c.content, "n", "d");
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(holder.has_value());
        EXPECT_EQ(holder->GetUnitPrice(), c.price) << c.content->GetId();
        EXPECT_EQ(holder->GetThirdValue(), 2);
        EXPECT_EQ(holder->GetOfferId(), 50);
        EXPECT_EQ(holder->GetRecordId(), c.content->GetId());
        EXPECT_EQ(holder->TotalPrice(3), c.price * 3) << "no price rule: unit price times count";
    }
    EXPECT_FALSE(RecordHolder::FromOffer(nullptr, money.get(), "", "").has_value());
    EXPECT_FALSE(RecordHolder::FromOffer(offer.get(), nullptr, "", "").has_value());
}

TEST_F(RecordHolderTest, AnEntryWithoutContentAnswers0) {
    // With no content record to read from, the getters must answer 0 or an empty text instead of
    // failing.
    const RecordHolder empty;
    EXPECT_EQ(empty.GetRecordId(), 0);
    EXPECT_EQ(empty.GetRecordKind(), 0);
    EXPECT_EQ(empty.GetTargetId(), 0);
    EXPECT_TRUE(empty.GetName().empty());
}

}  // namespace
