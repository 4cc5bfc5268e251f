/*
 * Checks how BasicActionResult stores, caps, accumulates and copies the outcome of an action. An
 * amount passes the cap when Set or SetSecond stores it, and can be limited again when it is read,
 * so the tests pair the flag given on storing with the one given on reading. The cap comes from
 * the game constants, which is why tests that depend on it call Load first. Records gather over
 * repeated Set calls, while kind and sub-value are replaced.
 */
#include "game/data/rules/BasicActionResult.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"

namespace {

using game::BasicActionResult;

// The sample data caps amounts at 9999 (DamageCap).
class BasicActionResultTest : public CopiedDataTest {
protected:
    // Null keeps the sample's constants; other text replaces the whole table and must be written
    // before LoadAll reads it. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void Load(const char* constants = nullptr) {
        if (constants != nullptr)
            WriteTable("game_constant", constants);
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    }
};

// A result of another producer: neither flags nor an extra.
class PlainResult final : public game::ActionResult {
public:
    void Set(std::int32_t, std::int32_t, std::int32_t, const Records*, bool) override {}
    void SetSecond(std::int32_t, std::int32_t, bool) override {}
    void CopyFrom(const ActionResult&) override {}
    // The answer is the same for both arguments, so a copy reads 40 whether or not it asks for the
    // capped amount.
    std::int32_t GetValue(bool) const override { return 40; }
    void SetValue(std::int32_t) override {}
    std::int32_t GetKind() const override { return 4; }
    std::int32_t GetSubValue() const override { return 1; }
    const Records& GetList() const override { return *list; }
    std::shared_ptr<Records> ShareList() const override { return list; }
    bool IsUncapped() const override { return false; }
    void AddListOf(const ActionResult&) override {}
    std::int32_t GetSecondValue(bool) const override { return 0; }
    std::int32_t GetSecondKind() const override { return -1; }

    // GetList dereferences this pointer, so it must not be null; ShareList hands out the same
    // object.
    std::shared_ptr<Records> list = std::make_shared<Records>();
};

TEST_F(BasicActionResultTest, ANewResultHoldsNoOutcome) {
    const BasicActionResult result;
    EXPECT_EQ(result.GetKind(), BasicActionResult::RecordList);
    EXPECT_EQ(result.GetSecondKind(), BasicActionResult::RecordList);
    EXPECT_EQ(result.GetValue(true), 0);
    EXPECT_TRUE(result.GetList().empty());
}

TEST_F(BasicActionResultTest, AmountsAreCappedUnlessStoredUncapped) {
    Load();
    BasicActionResult capped;
    capped.Set(12000, BasicActionResult::Hit, 0, nullptr, false);
    EXPECT_EQ(capped.GetValue(true), 9999);
    EXPECT_FALSE(capped.IsUncapped());

    BasicActionResult uncapped;
    uncapped.Set(12000, BasicActionResult::Hit, 0, nullptr, true);
    EXPECT_EQ(uncapped.GetValue(true), 12000);
    // The stored 12000 is limited on reading: with false the answer is the smaller of 12000 and
    // 9999, and the stored amount stays as it was.
    EXPECT_EQ(uncapped.GetValue(false), 9999) << "a caller that allows no more than the cap";

    // The second amount has its own flag: 15000 is cut to 9999 although the first amount of this
    // result is uncapped.
    uncapped.SetSecond(15000, BasicActionResult::MpDamage, false);
    EXPECT_EQ(uncapped.GetSecondValue(true), 9999) << "the second amount was stored capped";
    EXPECT_EQ(uncapped.GetSecondKind(), 5);
    uncapped.SetValue(20000);
    EXPECT_EQ(uncapped.GetValue(true), 20000) << "SetValue stores as given";
    // Set again with false replaces the stored amount. -15000 is already below 9999, so neither
    // storing nor reading changes it.
    capped.Set(-15000, BasicActionResult::Recovery, 0, nullptr, false);
    EXPECT_EQ(capped.GetValue(false), -15000) << "the cap limits from above only";
}

TEST_F(BasicActionResultTest, WithoutTheCapConstantACappedAmountStoresZero) {
    // This table replaces the sample's and has no DamageCap row. The cap then counts as 0, so 250
    // is stored as 0 unless the amount is given as uncapped.
    Load("id,key,value,value2\n1,MaxHp,9999,0\n");
    BasicActionResult result;
    result.Set(250, BasicActionResult::Hit, 0, nullptr, false);
    EXPECT_EQ(result.GetValue(true), 0);
    result.Set(250, BasicActionResult::Hit, 0, nullptr, true);
    EXPECT_EQ(result.GetValue(true), 250) << "stored as given";
}

TEST_F(BasicActionResultTest, SetAppendsTheRecordsThatAreThere) {
    // The lists hold raw pointers, so a and b must stay alive as long as the results that list
    // them.
    const auto a = master_test::MakeRecord<game::Table19Record>({{0, 1}});
    const auto b = master_test::MakeRecord<game::Table19Record>({{0, 2}});
    BasicActionResult result;
    const BasicActionResult::Records first{a.get(), nullptr};
    // The null entry of the first list is skipped. The second call then adds b behind a, but
    // overwrites Hit with Miss and 7 with 8.
    result.Set(0, BasicActionResult::Hit, 7, &first, true);
    const BasicActionResult::Records second{b.get()};
    result.Set(0, BasicActionResult::Miss, 8, &second, true);
    EXPECT_EQ(result.GetList(), (BasicActionResult::Records{a.get(), b.get()}));
    EXPECT_EQ(result.GetKind(), BasicActionResult::Miss);
    EXPECT_EQ(result.GetSubValue(), 8);

    BasicActionResult other;
    // The order matters for the sizes: other takes the two records before result doubles its own
    // list from 2 to 4. The self-add also shows that growing the list while reading from it must
    // work.
    other.AddListOf(result);
    result.AddListOf(result);
    EXPECT_EQ(other.GetList().size(), 2u);
    EXPECT_EQ(result.GetList().size(), 4u) << "adding its own list doubles it";
}

TEST_F(BasicActionResultTest, ACopyTakesTheCappedAmountAndTheSameList) {
    Load();
    BasicActionResult source;
    source.Set(12000, BasicActionResult::Hit, 3, nullptr, true);
    source.SetFlags(1, 2);
    source.SetExtra(17);
    BasicActionResult copied;
    copied.CopyFrom(source);
    // The source holds 12000, but the copy holds 9999 even though it is marked uncapped, so
    // reading with true cannot bring the larger amount back.
    EXPECT_EQ(copied.GetValue(true), 9999) << "the amount is taken capped";
    EXPECT_TRUE(copied.IsUncapped());
    EXPECT_EQ(copied.GetSubValue(), 3);
    EXPECT_EQ(copied.GetFlagA(), 1);
    EXPECT_EQ(copied.GetFlagB(), 2);
    EXPECT_EQ(copied.GetExtra(), 17);
    // Compares the pointers, not the contents; both lists are empty here, so equal contents would
    // prove nothing. Sharing means that records added in place through one result show in the
    // other.
    EXPECT_EQ(copied.ShareList(), source.ShareList()) << "the list object itself";

    // A result without flags or an extra clears the flags and leaves the extra.
    PlainResult plain;
    copied.CopyFrom(plain);
    EXPECT_EQ(copied.GetValue(true), 40);
    EXPECT_EQ(copied.GetKind(), 4);
    EXPECT_EQ(copied.GetFlagA(), 0);
    EXPECT_EQ(copied.GetFlagB(), 0);
    EXPECT_EQ(copied.GetExtra(), 17);
}

}  // namespace
