/*
 * Checks values that master records derive from their stored columns: costs and equipment values
 * that a hook provider may change, yes/no flags, values picked by type, cue names, and lookups
 * that go through other tables. Most tests build single records in memory with MakeRecord, while
 * the data fixture writes its own tables and loads them. Providers go into ServiceHub::Instance(),
 * which the tests share, so a test that fills a slot empties it again before it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/RecordListHook.h"
#include "game/data/hooks/RecordValueSelectorHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/SoundRecord.h"
#include "game/data/master/Table67Record.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "support/EngineTest.h"

namespace {

using game::HubSlot;
using game::ServiceHub;
using master_test::MakeRecord;

// Halves the cost of ability 5 and remembers what it was asked.
class HalfCostOfAbility5 final : public game::RecordValueSelectorProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t SelectValue(std::int32_t id, std::int32_t value) const override {
        // The arguments are stored before the id is looked at, so a call for any ability
        // overwrites them. The members are mutable because SelectValue is const.
        askedId = id;
        askedValue = value;
        // Integer division: ability 5 with a stored cost of 12 gives 6, while ability 7 keeps its
        // 9.
        return id == 5 ? value / 2 : value;
    }
    mutable std::int32_t askedId = 0;
    mutable std::int32_t askedValue = 0;
};

// Answers with the given adjustment for id 3 and with 0 for other ids. Both equipment records in
// the test that uses it carry id 3, so both are adjusted.
class FixedAdjustment final : public game::RecordListProvider {
public:
    explicit FixedAdjustment(std::int32_t value) : value_(value) {}
    std::int32_t VariantId() const override { return 0; }
    std::int32_t ValueFor(std::int32_t id) const override { return id == 3 ? value_ : 0; }

private:
    std::int32_t value_;
};

using DerivedValuesTest = EngineTest;

TEST_F(DerivedValuesTest, AnAbilityCostsItsStoredCostUnlessTheVariantsProviderSaysOtherwise) {
    // Each pair is a column number and its value. Column 0 holds the id and column 8 the stored
    // cost, so this is ability 5 with a cost of 12.
    const auto ability = MakeRecord<game::AbilityRecord>({{0, 5}, {8, 12}});
    const auto other = MakeRecord<game::AbilityRecord>({{0, 7}, {8, 9}});
    EXPECT_EQ(ability->GetCost(), 12);

    // The test keeps its own shared pointer so that it can read the recorded arguments after the
    // hub has called the provider.
    auto provider = std::make_shared<HalfCostOfAbility5>();
    ServiceHub::Instance().SetProvider(HubSlot::PartyHookE, provider);
    EXPECT_EQ(ability->GetCost(), 6);
    // These two checks must come before the call on the other ability, which would leave 7 and 9
    // here instead of 5 and 12.
    EXPECT_EQ(provider->askedId, 5);
    EXPECT_EQ(provider->askedValue, 12);  // the provider sees the stored cost
    EXPECT_EQ(other->GetCost(), 9);
    // The stored cost goes past the provider: it still reads 12 while GetCost gives 6.
    EXPECT_EQ(ability->GetStoredCost(), 12);

    // With the slot emptied the stored cost is the answer, whatever was installed.
    ServiceHub::Instance().SetHook(HubSlot::PartyHookE, nullptr);
    EXPECT_EQ(ability->GetCost(), 12);
}

TEST_F(DerivedValuesTest, TheEffectiveEquipmentValueIsAdjustedButNeverBelowZero) {
    const auto sword = MakeRecord<game::EquipmentRecord>({{0, 3}, {8, 5}});
    // Nothing has been installed by this test yet, so the effective value is column 8 as it
    // stands.
    EXPECT_EQ(sword->GetEffectiveValue(), 5);

    struct Case {
        std::int32_t adjustment;
        std::int32_t expected;
    };
    // Starting from 5: adding 3 gives 8, -9 would give -4 and is raised to 0, -5 lands exactly on
    // 0, and 0 leaves 5 unchanged.
    for (const Case& c : {Case{3, 8}, Case{-9, 0}, Case{-5, 0}, Case{0, 5}}) {
        // Each pass installs a new provider over the last one, so the adjustments do not add up
        // from case to case.
        ServiceHub::Instance().SetProvider(HubSlot::PartyHookC,
                                           std::make_shared<FixedAdjustment>(c.adjustment));
        EXPECT_EQ(sword->GetEffectiveValue(), c.expected) << "adjustment " << c.adjustment;
    }
    // A sum past the 32-bit range wraps negative, and is clamped like any other negative sum.
    const auto huge =
        MakeRecord<game::EquipmentRecord>({{0, 3}, {8, std::numeric_limits<std::int32_t>::max()}});
    // 2147483647 plus 1 wraps to -2147483648, which the lower bound then turns into 0.
    ServiceHub::Instance().SetProvider(HubSlot::PartyHookC, std::make_shared<FixedAdjustment>(1));
    EXPECT_EQ(huge->GetEffectiveValue(), 0);
    ServiceHub::Instance().SetHook(HubSlot::PartyHookC, nullptr);
    EXPECT_EQ(sword->GetEffectiveValue(), 5);
}

TEST_F(DerivedValuesTest, FlagsCountOnlyTheValuesTheirRuleNames) {
    // Item: category 2 only; any non-zero effect set and flag 22.
    EXPECT_FALSE(MakeRecord<game::ItemRecord>({{2, 1}})->IsCategory2());
    EXPECT_TRUE(MakeRecord<game::ItemRecord>({{2, 2}})->IsCategory2());
    EXPECT_FALSE(MakeRecord<game::ItemRecord>({{2, 3}})->IsCategory2());
    EXPECT_FALSE(MakeRecord<game::ItemRecord>({{21, 0}})->HasEffectSet());
    // A negative number still counts as an effect set here, because the rule is "not zero" and not
    // "above zero".
    EXPECT_TRUE(MakeRecord<game::ItemRecord>({{21, -4}})->HasEffectSet());
    EXPECT_FALSE(MakeRecord<game::ItemRecord>({{22, 0}})->IsFlag22Set());
    EXPECT_TRUE(MakeRecord<game::ItemRecord>({{22, 2}})->IsFlag22Set());

    // Condition flag 4, enemy flag 37 and the slot flags: exactly 1.
    for (std::int32_t value : {0, 2, -1}) {
        SCOPED_TRACE(value);
        // The three values tell "exactly 1" apart from looser rules: 2 would pass a test for
        // non-zero or positive, and -1 a test for non-zero.
        EXPECT_FALSE(MakeRecord<game::ConditionRecord>({{4, value}})->IsFlag4Set());
        EXPECT_FALSE(MakeRecord<game::EnemyRecord>({{37, value}})->HasFlag37());
        EXPECT_FALSE(MakeRecord<game::SlotFlagsRecord>({{3, value}})->HasFlag3());
    }
    EXPECT_TRUE(MakeRecord<game::ConditionRecord>({{4, 1}})->IsFlag4Set());
    EXPECT_TRUE(MakeRecord<game::EnemyRecord>({{37, 1}})->HasFlag37());

    // Each slot flag reads its own column.
    const auto onlySlot5 = MakeRecord<game::SlotFlagsRecord>({{5, 1}});
    // Position i of the vector holds flag i + 1, so flag 5 shows up as the fifth entry. A getter
    // that read a neighbouring column would move or lose the single true.
    const std::vector<bool> flags{onlySlot5->HasFlag1(), onlySlot5->HasFlag2(), onlySlot5->HasFlag3(),
                                  onlySlot5->HasFlag4(), onlySlot5->HasFlag5(), onlySlot5->HasFlag6()};
    EXPECT_EQ(flags, (std::vector<bool>{false, false, false, false, true, false}));
}

TEST_F(DerivedValuesTest, ATypeValueIsReadOnlyForTypesOneToTwentyTwo) {
    // The type number is also the column number. Column 0 holds the record's id, set to 1 here, so
    // a lookup without the lower limit would return 1 for type 0 instead of the expected 0.
    const auto record = MakeRecord<game::TypeFlagsRecord>({{0, 1}, {1, 1}, {22, 7}});
    for (std::int32_t type : {0, 23, -1})
        EXPECT_EQ(game::TypeFlagsRecord::GetValueByType(record.get(), type), 0) << "type " << type;
    EXPECT_EQ(game::TypeFlagsRecord::GetValueByType(record.get(), 1), 1);
    EXPECT_EQ(game::TypeFlagsRecord::GetValueByType(record.get(), 22), 7);
    // A null record reads as 0, the same answer as a type out of range.
    EXPECT_EQ(game::TypeFlagsRecord::GetValueByType(nullptr, 1), 0);
}

TEST_F(DerivedValuesTest, ACueNameJoinsTheTwoPartsOfADottedReferenceOnly) {
    struct Case {
        const char* reference;
        const char* cue;
    };
    // Exactly one dot splits a reference into two parts, which are joined by an underscore. An
    // empty part still counts, so "bank." becomes "bank_", but "a.b.c" has three parts and stays
    // as it is.
    for (const Case& c :
         {Case{"music_title.title", "music_title_title"}, Case{"field", "field"}, Case{"a.b.c", "a.b.c"},
          Case{"bank.", "bank_"}, Case{".cue", "_cue"}, Case{"", ""}}) {
        // The second list fills the text columns, which are numbered apart from the integer ones:
        // integer 0 is the id 69, while text 1 is the reference under test.
        const auto record = MakeRecord<game::SoundRecord>({{0, 69}}, {{0, "sound"}, {1, c.reference}});
        EXPECT_EQ(record->GetCueName(), c.cue) << "reference '" << c.reference << "'";
    }
}

// Effect sets and table 67 read other tables: a private copy of the sample data with rows of their own.
class DerivedValuesDataTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // Set 7 has a gap, with kind -1 between two present effects. Set 8 starts with a valid
        // effect but then names kind 9, which the effect_kind table written next does not hold.
        WriteTable("effect_set",
                   "id,effect0Kind,effect0ParamA,effect0ParamB,effect0ParamC,effect1Kind,effect1ParamA,"
                   "effect1ParamB,effect1ParamC,effect2Kind,effect2ParamA,effect2ParamB,effect2ParamC\n"
                   "1,1,50,0,0,0,0,0,0,0,0,0,0\n"
                   "7,2,30,1,2,-1,9,9,9,3,4,5,6\n"
                   "8,1,1,0,0,9,0,0,0,0,0,0,0\n");
        // The effect codes differ from the ids, so an expanded entry can only show 11, 12 or 13 if
        // the kind's row was really looked up.
        WriteTable("effect_kind", "id,effectCode,int02\n1,11,0\n2,12,0\n3,13,0\n");
        // The group is in int01. Rows 1 and 3 belong to group 2, with row 2 of group 1 between
        // them.
        WriteTable("table67", "id,int01,int02,int03,int04\n1,2,0,0,0\n2,1,0,0,0\n3,2,0,0,0\n");
        // The load reads the tables, so it has to come after the writes. A fatal failure in SetUp
        // keeps the test body from running on data that did not load.
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    }
};

TEST_F(DerivedValuesDataTest, AnEffectSetExpandsToItsPresentEffectsInOrder) {
    using game::EffectSetEntry;
    // An entry is the kind's id, its effect code and its three parameters. Set 1 names kind 1,
    // whose code is 11, and its two other kinds are 0 and leave no entry.
    EXPECT_EQ(game::EffectSetRecord::Expand(1), (std::vector<EffectSetEntry>{{1, 11, {50, 0, 0}}}));
    // Effect 1's kind is not above 0: only effects 0 and 2 are present.
    EXPECT_EQ(game::EffectSetRecord::Expand(7),
              (std::vector<EffectSetEntry>{{2, 12, {30, 1, 2}}, {3, 13, {4, 5, 6}}}));

    // The exception is caught by hand because its text matters as well as its type: it has to name
    // both the set and the missing kind. One bad effect fails the whole set, even though effect 0
    // of set 8 is valid.
    try {
        game::EffectSetRecord::Expand(8);
        FAIL() << "a missing effect kind expanded";
    } catch (const game::DataNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("Effect set 8 names the effect kind 9"), std::string::npos)
            << e.what();
    }
    // An unknown set id throws too, and does not give an empty list.
    EXPECT_THROW(game::EffectSetRecord::Expand(99), game::DataNotFoundException);
}

TEST_F(DerivedValuesDataTest, Table67ListsTheRecordsOfOneGroupInTableOrder) {
    std::vector<std::int32_t> ids;
    for (const game::Table67Record* record : game::Table67Record::ListByGroup(2))
        ids.push_back(record->GetId());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 3}));
    // A group without records gives an empty list and no error. That differs from asking while the
    // tables are not loaded, which throws in the last check.
    EXPECT_TRUE(game::Table67Record::ListByGroup(5).empty());

    data->Initialize();  // the tables are dropped until the next load
    EXPECT_THROW(game::Table67Record::ListByGroup(2), eng::InvalidOperationException);
}

}  // namespace
