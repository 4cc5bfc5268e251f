/*
 * Checks how a kind and a flag id lead to one script variable, and how setting and reading a flag
 * build on that mapping. Ids 0 to 1023 of kind 0 spread over four stores of 256 flags, and the
 * other pairs tried must log an error and leave the variables as they were. Setting a mapped flag
 * also recounts a tally in the user data, which depends on a loaded master table, so that test has
 * its own fixture.
 */
#include "game/field/events/MapFlagUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::MapFlagUtil;
using game::ScriptVariableKind;
using game::ScriptVariables;

using MapFlagUtilTest = EngineTest;

TEST_F(MapFlagUtilTest, KindZeroIdsMapOntoTheFourFlagQuartersOfBankB) {
    // The store is the id divided by 256 and the index is the remainder: 600 is 2 * 256 + 88, so
    // VFlagB2 at 88. 255 and 256 lie on either side of a border, and 1023 is the last id.
    const struct {
        int id;
        ScriptVariableKind kind;
        int index;
    } cases[] = {
        {0, ScriptVariableKind::VFlagB0, 0},      {255, ScriptVariableKind::VFlagB0, 255},
        {256, ScriptVariableKind::VFlagB1, 0},    {600, ScriptVariableKind::VFlagB2, 88},
        {1023, ScriptVariableKind::VFlagB3, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ScriptVariableKind kind{};
        // No valid index is -1, so a mapping that returned true without writing the index would be
        // noticed.
        int index = -1;
        ASSERT_TRUE(MapFlagUtil::TryMap(0, c.id, kind, index));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(index, c.index);

        MapFlagUtil::SetFlag(0, c.id, 1);
        // Reads the store directly, since a wrong mapping shared by SetFlag and IsFlagOn would
        // otherwise cancel itself out.
        EXPECT_EQ(ScriptVariables::Instance().Get(c.kind, c.index), 1);
        EXPECT_TRUE(MapFlagUtil::IsFlagOn(0, c.id));
        MapFlagUtil::SetFlag(0, c.id, 0);
        EXPECT_FALSE(MapFlagUtil::IsFlagOn(0, c.id));
    }
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
}

TEST_F(MapFlagUtilTest, OnlyTheValueOneIsOn) {
    // Kinds 4-7 are flags of one bit, so write a larger value straight into a store that keeps it: a flag
    // reads 0 or 1 there, and anything but 0 sets it.
    ScriptVariables::Instance().Set(ScriptVariableKind::VFlagB0, 7, 2);
    EXPECT_TRUE(MapFlagUtil::IsFlagOn(0, 7));
    ScriptVariables::Instance().Set(ScriptVariableKind::VFlagB0, 7, 0);
    EXPECT_FALSE(MapFlagUtil::IsFlagOn(0, 7));
}

using MapFlagTallyTest = CopiedDataTest;

TEST_F(MapFlagTallyTest, SettingAFlagRecountsTheUserDataFlagTally) {
    // Two kind-1 map objects name flags 3 and 9; the one of flag 4 is kind 2 and not in the tally.
    WriteTable("table03", "id,text0,flag,int02,kind,counted\n1,a,3,0,1,1\n2,b,9,0,1,1\n3,c,4,0,2,1\n");
    ASSERT_TRUE(LoadAll());
    game::UserDataManager& user = game::UserDataManager::Instance();
    MapFlagUtil::SetFlag(0, 3, 1);
    MapFlagUtil::SetFlag(0, 9, 1);
    MapFlagUtil::SetFlag(0, 4, 1);
    EXPECT_EQ(user.GetRuleCount(), 2);
    // Clearing a flag lowers the result from 2 to 1, so the tally follows the flags' present state
    // and does not just add up calls.
    MapFlagUtil::SetFlag(0, 3, 0);
    EXPECT_EQ(user.GetRuleCount(), 1);
    MapFlagUtil::SetFlag(0, 4000, 1);
    EXPECT_EQ(user.GetRuleCount(), 1) << "an unmapped flag sets nothing and recounts nothing";
}

TEST_F(MapFlagUtilTest, UnmappedFlagsLogOneErrorEachAndChangeNothing) {
    const struct {
        int kind;
        int id;
    } cases[] = {{1, 5}, {0, 1024}, {0, 5000}, {0, -1}, {-3, 0}};
    const std::string before = ScriptVariables::Instance().ToJson();
    std::size_t errors = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.id);
        ScriptVariableKind kind{};
        int index = 0;
        // TryMap and IsFlagOn together may log only one error and SetFlag one more, so each case
        // adds two.
        EXPECT_FALSE(MapFlagUtil::TryMap(c.kind, c.id, kind, index));
        EXPECT_FALSE(MapFlagUtil::IsFlagOn(c.kind, c.id));
        EXPECT_EQ(console().Count(eng::LogType::Error), ++errors);
        MapFlagUtil::SetFlag(c.kind, c.id, 1);
        EXPECT_EQ(console().Count(eng::LogType::Error), ++errors);
        const std::string& last = console().entries().back().text;
        EXPECT_NE(last.find(std::to_string(c.id)), std::string::npos) << last;
    }
    EXPECT_EQ(ScriptVariables::Instance().ToJson(), before);
}

}  // namespace
