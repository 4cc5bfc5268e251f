/*
 * Counts the map-object records of a kind whose flag is on in the script variables, and tests
 * whether chosen records all have theirs on. Load supplies the records, SetFlag the flags, and
 * FlagCounter combines both anew at each call, so a changed flag takes effect at once. The counts
 * share one result list, which has to be read before the next count replaces it.
 */
#include "game/state/field/FlagCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/script/ScriptVariables.h"

namespace {

using game::FlagCounter;
using game::ScriptVariableKind;
using game::ScriptVariables;
using Ids = std::vector<std::int32_t>;

// Map-object records: id, flag, group kind, counted.
class FlagCounterTest : public CopiedDataTest {
protected:
    void Load(const std::string& rows) {
        WriteTable("table03", "id,text0,flag,int02,kind,counted\n" + rows);
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    }
    // Flag f of bank B: quarter f div 256, index f mod 256.
    static void SetFlag(std::int32_t flag, std::int32_t value = 1) {
        // The bank covers four variable kinds starting at 4, with 256 flags in each. Flag 600 is
        // kind 6, index 88, and flag 1023 is kind 7, index 255.
        ScriptVariables::Instance().Set(static_cast<ScriptVariableKind>(4 + flag / 256), flag % 256, value);
    }
};

TEST_F(FlagCounterTest, EnabledRecordsOfTheKindWithTheirFlagOnCountRepeatsOnlyWhenAllowed) {
    // 1 and 2 share flag 5; 3 is switched off; 4 names flag 600 (quarter 2); 5 is kind 2 on flag 5; 6 is
    // kind 1 with its flag off.
    Load("1,a,5,0,1,1\n2,b,5,0,1,1\n3,c,9,0,1,0\n4,d,600,0,1,1\n5,e,5,0,2,1\n6,f,11,0,1,1\n");
    for (std::int32_t flag : {5, 9, 600})
        SetFlag(flag);

    // Records 1, 2 and 4 qualify, but 1 and 2 share flag 5 and count once here. Record 3 stays out
    // although flag 9 is on, because its counted column is 0.
    EXPECT_EQ(FlagCounter::CountKind1(false), 2);
    EXPECT_EQ(FlagCounter::CountedFlags(), (Ids{5, 600}));
    EXPECT_EQ(FlagCounter::CountKind1(true), 3);
    EXPECT_EQ(FlagCounter::CountedFlags(), (Ids{5, 5, 600}));
    EXPECT_EQ(FlagCounter::CountKind2(false), 1);
    EXPECT_EQ(FlagCounter::CountedFlags(), Ids{5}) << "every count refills the shared list";

    // With flag 5 off, only record 4 with flag 600 is left for kind 1, and nothing for kind 2.
    SetFlag(5, 0);
    EXPECT_EQ(FlagCounter::CountKind1(true), 1);
    EXPECT_EQ(FlagCounter::CountKind2(true), 0);
}

TEST_F(FlagCounterTest, ARecordNamingAFlagOutsideTheBankIsNotCountedAndLoggedOnce) {
    // Flag 1024 would read the next variable kind, -1 a bad index; 1023 is the last flag of the bank.
    Load("1,a,1024,0,1,1\n2,b,-1,0,1,1\n3,c,1023,0,1,1\n");
    SetFlag(1023);
    // Sets the variable that flag 1024 would reach by plain arithmetic: 4 + 1024 / 256 is kind 8,
    // index 0. Without a range check record 1 would then count as on.
    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 0, 1);
    EXPECT_EQ(FlagCounter::CountKind1(true), 1);
    EXPECT_EQ(FlagCounter::CountKind1(false), 1);
    // A record whose flag is out of range counts as off here, unlike an id that has no record at
    // all.
    EXPECT_FALSE(FlagCounter::AllFlagsOn({1}));
    ASSERT_EQ(console().Count(eng::LogType::Error), 2u) << "each record once, however often it is read";
    EXPECT_NE(console().entries()[0].text.find("record 1"), std::string::npos) << console().entries()[0].text;
    EXPECT_NE(console().entries()[1].text.find("record 2"), std::string::npos) << console().entries()[1].text;
}

TEST_F(FlagCounterTest, AllFlagsOnTestsTheSelectedRecordsWhateverTheirKindOrSwitch) {
    Load("1,a,5,0,1,1\n2,b,6,0,2,0\n3,c,7,0,1,1\n");
    SetFlag(5);
    SetFlag(6);
    // Ids without a record are passed over, so an empty list and {40, 41} give true. Record 2 is
    // tested although it is kind 2 and not counted; record 3 makes a list false because flag 7 is
    // off.
    const struct {
        Ids ids;
        bool allOn;
    } cases[] = {
        {{}, true}, {{40, 41}, true}, {{1, 2}, true}, {{2, 1, 99}, true}, {{1, 3}, false}, {{3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ids));
        EXPECT_EQ(FlagCounter::AllFlagsOn(c.ids), c.allOn);
    }
}

}  // namespace
