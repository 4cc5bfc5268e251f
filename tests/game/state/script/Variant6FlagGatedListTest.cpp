/*
 * Checks that a list provider behind the record list hook gives the ids 2 and 7 only while script
 * flag 155 is set and flag 203 is clear.
 */
#include "game/state/script/Variant6FlagGatedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/hooks/RecordListHook.h"
#include "game/state/script/ScriptVariables.h"
#include "support/EngineTest.h"

namespace {

using game::ScriptVariableKind;
using game::ScriptVariables;
using Ids = std::vector<std::int32_t>;

class Variant6FlagGatedListTest : public EngineTest {};

TEST_F(Variant6FlagGatedListTest, TheListStandsOnlyWhileTheFirstFlagIsSetAndTheSecondClear) {
    game::RecordListHook hook;
    hook.SetProvider(std::make_shared<game::Variant6FlagGatedList>());
    struct Case {
        std::int32_t set, clear;
        Ids list;
    };
    // The provider is installed once, before the loop, so the list has to follow the flags at each
    // GetList call.
    for (const Case& c : {Case{1, 0, Ids{2, 7}}, Case{0, 0, Ids{}}, Case{1, 1, Ids{}}, Case{0, 1, Ids{}}}) {
        ScriptVariables::Instance().Set(ScriptVariableKind::VFlagA0, 155, c.set);
        ScriptVariables::Instance().Set(ScriptVariableKind::VFlagA0, 203, c.clear);
        EXPECT_EQ(hook.GetList(), c.list) << c.set << "/" << c.clear;
    }
    EXPECT_EQ(hook.ValueFor(2), 0) << "the per-record adjustment keeps its default";
    // A null provider detaches the list, and the hook then answers with an empty one.
    hook.SetProvider(nullptr);
    ScriptVariables::Instance().Set(ScriptVariableKind::VFlagA0, 203, 0);
    EXPECT_TRUE(hook.GetList().empty());
}

}  // namespace
