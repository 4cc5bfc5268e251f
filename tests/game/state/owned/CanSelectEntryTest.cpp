/*
 * Puts a table of entries through GameRules::CanSelectEntry, using records that SetUp loads from
 * the sample master data, and expects true only when both records are present and the entry's
 * content id is not reserved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/GameRules.h"

namespace {

// The sample's Guard (ability 2) is taught by content 22.
class CanSelectEntryTest : public MasterDataTestBase {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no record is looked up before
    // the data has loaded.
    void SetUp() override { ASSERT_TRUE(LoadAll()); }
};

TEST_F(CanSelectEntryTest, AnEntryNeedsBothRecordsAndAnItemThatIsNotReserved) {
    using game::IdPairRecord;
    struct Case {
        const char* what;
        std::shared_ptr<IdPairRecord> entry;
        std::vector<std::int32_t> reserved;
        bool selectable;
    };
    const auto guard = [] {
        return std::make_shared<IdPairRecord>(IdPairRecord::FindFirstRecord(2),
                                              IdPairRecord::FindSecondRecord(22), 0);
    };
    // Content 22 belongs to the guard entry, so reserving {21, 22} refuses it while {21, 23} does
    // not.
    const std::vector<Case> cases{
        {"both records, nothing reserved", guard(), {}, true},
        {"another item reserved", guard(), {21, 23}, true},
        {"its item reserved", guard(), {21, 22}, false},
        {"no entry", nullptr, {}, false},
        {"ids that name no records", IdPairRecord::FromData({99, 98, 0}), {}, false},
        {"no item record",
         std::make_shared<IdPairRecord>(IdPairRecord::FindFirstRecord(2), nullptr, 0),
         {},
         false},
        {"no ability record",
         std::make_shared<IdPairRecord>(nullptr, IdPairRecord::FindSecondRecord(22), 0),
         {},
         false},
    };
    // For the "no entry" row get() yields a null pointer, which the rule has to answer with false.
    for (const Case& c : cases)
        EXPECT_EQ(game::GameRules::CanSelectEntry(nullptr, nullptr, c.entry.get(), c.reserved), c.selectable)
            << c.what;
}

}  // namespace
