/*
 * Exercises the store of script variables, reached by a kind number and an index or by name. Kinds
 * 0 to 3 address one flag bank and 4 to 7 the other, 8 to 10 are integer arrays, 11 is the running
 * event's locals, and 12 and 13 are scalars. The tests write through one address and read through
 * another to show that both mean the same variable. The save tests turn the store into JSON and
 * back, and compare whole texts to show what a load replaced or a refused load left alone.
 */
#include "game/state/script/ScriptVariables.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariablesSave.h"
#include "support/EngineTest.h"

namespace {

using game::ScriptException;
using game::ScriptVariableKind;
using game::ScriptVariables;

// Casts a raw number, which lets the tests also pass kinds outside the accepted 0 to 13, such as
// 14 and -1.
ScriptVariableKind Kind(int value) {
    return static_cast<ScriptVariableKind>(value);
}

class ScriptVariablesTest : public EngineTest {
protected:
    ScriptVariables& vars = ScriptVariables::Instance();
};

TEST_F(ScriptVariablesTest, FlagsAreAddressedByQuarterButCheckedAgainstTheWholeBank) {
    vars.Set(Kind(0), 5, 1);
    EXPECT_EQ(vars.Get(Kind(0), 5), 1);
    // A flag's number is its quarter times 256 plus the index, here 256 - 251 = 5. Only the sum is
    // checked, so a negative index is valid when it lands inside the bank.
    EXPECT_EQ(vars.Get(Kind(1), -251), 1) << "kind 1 index -251 is flag 5";
    EXPECT_EQ(vars.Get(Kind(0), 300), vars.Get(Kind(1), 44));
    vars.Set(Kind(3), 255, 7);
    EXPECT_EQ(vars.Get(Kind(3), 255), 1) << "any value but 0 sets a flag";
    // Kind 3 with index 255 is 3 * 256 + 255 = 1023, the last flag a kind and index can reach.
    EXPECT_TRUE(vars.FlagsA.Get(1023));
    EXPECT_FALSE(vars.FlagsB.Get(1023)) << "kinds 4-7 are the other bank";
    vars.Set(Kind(7), 255, 1);
    EXPECT_TRUE(vars.FlagsB.Get(1023));
    vars.Set(Kind(3), 255, 0);
    EXPECT_EQ(vars.Get(Kind(3), 255), 0);
    // Flag 1023 is bit 31 of word 31, so clearing it has to bring the whole word back to 0.
    EXPECT_EQ(vars.FlagsA.Words()[31], 0u);
    vars.FlagsA.Set(33, true);
    EXPECT_EQ(vars.FlagsA.Words()[1], 2u) << "flag n is bit n mod 32 of word n / 32";

    // 3 * 256 + 256 = 1024 is one past the last flag, and kind 0 with -1 is one before the first.
    EXPECT_THROW(vars.Set(Kind(3), 256, 1), ScriptException);
    EXPECT_THROW(vars.Get(Kind(0), -1), ScriptException);
}

TEST_F(ScriptVariablesTest, IntegersAndScalarsByKindAndByName) {
    vars.Set(Kind(8), 15, 42);
    // Names go without the leading V of the enumerators: "GroupInt" is kind 9, read back by number
    // below.
    vars.SetByName("GroupInt", 7, -3);
    vars.Set(Kind(10), 0, 9);
    // Kind 12 is the choice result, a single value, so index 999 is accepted here where an array
    // would refuse it.
    vars.Set(Kind(12), 999, 2);
    vars.SetByName("Scalar", 0, 11);
    EXPECT_EQ(vars.GetByName("Int", 15), 42);
    EXPECT_EQ(vars.Get(Kind(9), 7), -3);
    EXPECT_EQ(vars.GetByName("MapInt", 0), 9);
    EXPECT_EQ(vars.GetChoiceResult(), 2);
    EXPECT_EQ(vars.Get(Kind(13), -5), 11) << "the scalars ignore the index";
    EXPECT_EQ(ScriptVariables::Names().size(), 14u);
    EXPECT_EQ(ScriptVariables::Names().at("FlagB2"), ScriptVariableKind::VFlagB2);
}

TEST_F(ScriptVariablesTest, BadAddressesAreScriptErrorsThatStopTheScript) {
    // EXPECT_THROW would show only the exception's type. Catching it by hand lets the test read
    // StopScript and the text, and FAIL covers the case where nothing is thrown.
    try {
        vars.Set(Kind(8), 16, 1);
        FAIL() << "no error";
    } catch (const ScriptException& e) {
        EXPECT_TRUE(e.StopScript);
        EXPECT_NE(e.Text.find("Index 16 was outside the bounds"), std::string::npos) << e.Text;
    }
    // The group array has 8 values, so 8 is the first bad index. The text has to name both the
    // kind and the index.
    try {
        (void)vars.Get(Kind(9), 8);
        FAIL() << "no error";
    } catch (const ScriptException& e) {
        EXPECT_NE(e.Text.find("VGroupInt"), std::string::npos) << e.Text;
        EXPECT_NE(e.Text.find("Index 8"), std::string::npos) << e.Text;
    }
    EXPECT_THROW(vars.Get(Kind(14), 0), ScriptException);
    EXPECT_THROW(vars.Get(Kind(-1), 0), ScriptException);
    EXPECT_THROW(vars.GetByName("Nothing", 0), ScriptException);
    try {
        vars.SetByName("Nothing", 0, 1);
        FAIL() << "no error";
    } catch (const ScriptException& e) {
        EXPECT_NE(e.Text.find("Nothing"), std::string::npos);
    }
    EXPECT_THROW(vars.Get(Kind(11), 0), ScriptException) << "no event has loaded locals";
    // An index near the integer's limit is outside the bank on every quarter, never wrapped back into it.
    for (const int kind : {0, 3, 4, 7}) {
        // Kind 3 adds 768 to the index, which overflows a 32-bit sum at the maximum. The range has
        // to be checked without that sum, or a huge index might pass as a valid flag.
        EXPECT_THROW(vars.Set(Kind(kind), std::numeric_limits<std::int32_t>::max(), 1), ScriptException)
            << kind;
        EXPECT_THROW(vars.Get(Kind(kind), std::numeric_limits<std::int32_t>::max() - 10), ScriptException)
            << kind;
        EXPECT_THROW(vars.Get(Kind(kind), std::numeric_limits<std::int32_t>::min()), ScriptException) << kind;
    }
    EXPECT_EQ(vars.Get(Kind(0), 0), 0) << "no flag was set by the refused writes";
}

TEST_F(ScriptVariablesTest, LocalsComeFromTheEventAndArePutBackAsTheyWere) {
    vars.SetChoiceResult(4);
    const std::vector<std::int32_t> one{7};
    vars.LoadLocals({"a", "b"}, &one);
    EXPECT_EQ(*vars.GetLocals(), (std::vector<std::int32_t>{0, 0})) << "values are taken only when they fit";
    // LoadLocals also resets the choice result, so the 4 set at the start is gone.
    EXPECT_EQ(vars.GetChoiceResult(), 0);
    const std::vector<std::int32_t> two{7, 8};
    vars.LoadLocals({"a", "b"}, &two);
    EXPECT_EQ(vars.Get(Kind(11), 1), 8);
    EXPECT_EQ(vars.GetLocalName(1), "b");
    EXPECT_EQ(vars.GetLocalCount(), 2);

    // Saving and restoring locals works on pointers. The load below must therefore install new
    // vectors: writing into the old ones would change the saved values too.
    auto savedValues = vars.GetLocals();
    auto savedNames = vars.GetLocalNames();
    vars.LoadLocals({"c"}, nullptr);
    vars.Set(Kind(11), 0, 5);
    vars.SetLocals(savedValues, savedNames);
    // This compares the pointers, not the contents.
    EXPECT_EQ(vars.GetLocals(), savedValues) << "shared, not copied";
    EXPECT_EQ(vars.Get(Kind(11), 0), 7);
    EXPECT_THROW(vars.Get(Kind(11), 2), ScriptException);
}

TEST_F(ScriptVariablesTest, ClearAndMapChangesResetTheirOwnVariables) {
    vars.Set(Kind(0), 1, 1);
    vars.Set(Kind(8), 1, 1);
    vars.Set(Kind(9), 1, 1);
    vars.Set(Kind(10), 1, 1);
    vars.SetChoiceResult(3);
    vars.SetScalar1(6);

    // Entering a map resets the map integers and the choice result but leaves the group integers.
    // Entering a map group, further down, resets both arrays.
    vars.EnterMap(12);
    EXPECT_EQ(vars.Get(Kind(10), 1), 0);
    EXPECT_EQ(vars.Get(Kind(9), 1), 1);
    EXPECT_EQ(vars.GetChoiceResult(), 0);
    EXPECT_EQ(vars.GetCurrentMapId(), 12);
    // Set again because EnterMap has already zeroed it, and the group change needs a value to
    // reset.
    vars.Set(Kind(10), 1, 1);
    vars.EnterMapGroup(20);
    EXPECT_EQ(vars.Get(Kind(9), 1), 0);
    EXPECT_EQ(vars.Get(Kind(10), 1), 0);
    EXPECT_EQ(vars.GetCurrentMapId(), 20);

    vars.LoadLocals({"x"}, nullptr);
    vars.SetChoiceResult(3);
    // Clear drops the local values but not their names, so afterwards GetLocals is null while the
    // name list still holds "x".
    vars.Clear();
    EXPECT_EQ(vars.Get(Kind(0), 1), 0);
    EXPECT_EQ(vars.Get(Kind(8), 1), 0);
    EXPECT_EQ(vars.GetChoiceResult(), 0);
    EXPECT_EQ(vars.GetLocals(), nullptr);
    EXPECT_EQ(vars.GetScalar1(), 6) << "kept by Clear";
    EXPECT_EQ(vars.GetCurrentMapId(), 20) << "kept by Clear";
    EXPECT_EQ(vars.GetLocalNames()->size(), 1u) << "kept by Clear";
}

TEST_F(ScriptVariablesTest, TheSavedFormOfAFreshStoreHoldsAllWordsAsZeros) {
    const std::string zeros128 = [] {
        std::string s;
        for (int i = 0; i < 128; ++i)
            s += i == 0 ? "0" : ",0";
        return s;
    }();
    // Comparing the exact text fixes the key order as well, and shows that zero words are written
    // out in full.
    EXPECT_EQ(vars.ToJson(),
              "{\"flagsA\":[" + zeros128 + "],\"flagsB\":[" + zeros128 +
                  "],\"ints\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],\"groupInts\":[0,0,0,0,0,0,0,0],"
                  "\"mapInts\":[0,0,0,0,0,0,0,0],\"choiceResult\":0,\"scalar1\":0}");
}

TEST_F(ScriptVariablesTest, SavedVariablesRoundTrip) {
    // Each saved section gets a value that is not its default, so a section lost on the way would
    // change the text. -70000 also needs more than 16 bits.
    vars.Set(Kind(2), 17, 1);
    vars.Set(Kind(6), 200, 1);
    vars.Set(Kind(8), 3, -70000);
    vars.Set(Kind(9), 2, 5);
    vars.Set(Kind(10), 7, 6);
    vars.SetChoiceResult(2);
    vars.SetScalar1(9);
    vars.LoadLocals({"l"}, nullptr);
    vars.SetCurrentMapId(33);
    const std::string saved = vars.ToJson();

    // A store of its own, so nothing can be left over from the shared one.
    ScriptVariables restored;
    restored.FromJson(saved);
    EXPECT_EQ(restored.ToJson(), saved);
    EXPECT_EQ(restored.Get(Kind(2), 17), 1);
    EXPECT_EQ(restored.Get(Kind(8), 3), -70000);
    EXPECT_EQ(restored.GetLocals(), nullptr) << "locals are not saved";
    EXPECT_EQ(restored.GetCurrentMapId(), 0) << "nor is the current map";
}

TEST_F(ScriptVariablesTest, ShortSavedBanksAreZeroFilledAndOversizedOnesRefused) {
    vars.Set(Kind(3), 255, 1);
    game::ScriptVariablesSave save;
    // 32 words hold 32 * 32 = 1024 flags, a quarter of the 128 words the store keeps per bank.
    save.flagsA.assign(32, 0u);
    save.flagsA[0] = 1u;
    save.flagsB.assign(32, 0u);
    vars.FromJson(eng::Json::ToJson(save));
    EXPECT_EQ(vars.FlagsA.Words().size(), 128u);
    EXPECT_EQ(vars.Get(Kind(0), 0), 1);
    EXPECT_EQ(vars.Get(Kind(3), 255), 0) << "words 32-127 become 0";

    // A refused save changes nothing, not even the bank checked before the one that failed, and its error
    // names the bank.
    save.flagsB.assign(129, 0u);
    // flagsA is valid and would now set flag 1 in place of flag 0. Had it been applied before
    // flagsB failed, the text comparison at the end would differ.
    save.flagsA[0] = 2u;
    vars.Set(Kind(8), 2, 5);
    const std::string before = vars.ToJson();
    try {
        vars.FromJson(eng::Json::ToJson(save));
        ADD_FAILURE() << "an oversized bank was taken";
    } catch (const eng::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("flagsB"), std::string::npos) << error.what();
    }
    // A value of the wrong type and a text cut short raise the same exception as an oversized
    // bank, and they leave the store alone too.
    EXPECT_THROW(vars.FromJson("{\"flagsA\":\"x\"}"), eng::ArgumentException);
    EXPECT_THROW(vars.FromJson("{\"ints\":[1,"), eng::ArgumentException);
    EXPECT_EQ(vars.ToJson(), before);
}

// A damaged save with integer arrays of another length loads them padded with zeros or cut, so no later
// read fails and no index beyond the store's arrays succeeds.
TEST_F(ScriptVariablesTest, SavedIntegerArraysOfAnotherLengthArePaddedOrCut) {
    // ints has 3 of its 16 values, groupInts none of 8, and mapInts 9 where 8 fit, so the last
    // value, 9, is dropped.
    vars.FromJson(R"({"ints":[1,2,3],"groupInts":[],"mapInts":[0,0,0,0,0,0,0,7,9]})");
    EXPECT_EQ(vars.Get(Kind(8), 2), 3);
    EXPECT_EQ(vars.Get(Kind(8), 15), 0);
    EXPECT_EQ(vars.Get(Kind(9), 7), 0);
    EXPECT_EQ(vars.Get(Kind(10), 7), 7);
    EXPECT_THROW(vars.Get(Kind(10), 8), game::ScriptException);
    const game::ScriptVariablesSave saved = *eng::Json::FromJson<game::ScriptVariablesSave>(vars.ToJson());
    EXPECT_EQ(saved.ints.size(), 16u);
    EXPECT_EQ(saved.groupInts.size(), 8u);
    EXPECT_EQ(saved.mapInts.size(), 8u);
}

// A save made before any variable was set may hold no text at all: it loads as nothing set.
TEST_F(ScriptVariablesTest, AnEmptySavedTextReadsAsNoVariablesSet) {
    const std::string fresh = ScriptVariables().ToJson();
    // Each round first sets a flag, an integer and the choice result, so the load has to reset
    // them and cannot pass by doing nothing.
    for (const char* text : {"", "null"}) {
        vars.Set(Kind(1), 3, 1);
        vars.Set(Kind(9), 7, 12);
        vars.SetChoiceResult(2);
        vars.FromJson(text);
        EXPECT_EQ(vars.ToJson(), fresh) << "'" << text << "'";
    }
}

TEST_F(ScriptVariablesTest, AMissingKeyReadsAsZeros) {
    vars.Set(Kind(8), 0, 3);
    // Loading replaces the state as a whole. The missing array comes out as 16 zeros, so index 15
    // stays readable.
    vars.FromJson("{\"choiceResult\":4}");
    EXPECT_EQ(vars.Get(Kind(8), 15), 0);
    EXPECT_EQ(vars.GetChoiceResult(), 4);
}

}  // namespace
