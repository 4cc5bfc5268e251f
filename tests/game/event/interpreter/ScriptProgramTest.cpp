/*
 * Parses script texts and checks what comes out of them: options, instructions with typed
 * operands, clips and the starting values of local variables. Bad texts must fail with an error
 * that names the script, and locals are loaded into a variable store passed in by the test.
 */
#include "game/event/interpreter/ScriptProgram.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "game/state/script/ScriptVariables.h"
#include "support/EngineTest.h"

namespace {

using game::ScriptProgram;

class ScriptProgramTest : public EngineTest {};

// Unknown keys such as Title and Label are passed over, and the second instruction, which has no
// Operands, gets empty lists, so reading any operand from it throws.
TEST_F(ScriptProgramTest, AScriptTextGivesItsOptionsInstructionsAndClips) {
    const ScriptProgram program = ScriptProgram::Parse(R"({
        "Options": {"Option0": 2, "Option2": 0, "Option3": -1},
        "Title": "arrival", "Unknown": [1, 2],
        "Instructions": [
            {"Label": "greet", "Command": "ShowMessage", "ContextKind": 1,
             "Operands": {"Ints": [-2147483648, 7], "Floats": [0.25, 1e300], "Texts": ["hello", ""]}},
            {"Command": "End", "ContextKind": 1}],
        "Extra": {"Clips": [{"name": "wave", "duration": 0.5, "frames": [{"spriteName": "a"}]},
                            {"name": "wave", "mode": 1}]}
    })",
                                                       "arrival");
    EXPECT_TRUE(program.Options.IsOn(0)) << "any value but 0 is on";
    EXPECT_FALSE(program.Options.IsOn(1));
    EXPECT_FALSE(program.Options.IsOn(2));
    EXPECT_TRUE(program.Options.IsOn(3));
    ASSERT_EQ(program.Instructions->size(), 2u);
    const game::ScriptInstruction& first = (*program.Instructions)[0];
    EXPECT_EQ(first.Command, "ShowMessage");
    EXPECT_EQ(first.Operands.Ints, (std::vector<std::int32_t>{INT32_MIN, 7}));
    EXPECT_EQ(first.Operands.Floats, (std::vector<double>{0.25, 1e300}));
    EXPECT_EQ(first.Operands.Texts, (std::vector<std::string>{"hello", ""}));
    EXPECT_EQ(first.Operands.Int(1), 7);
    EXPECT_EQ(first.Operands.Text(0), "hello");
    EXPECT_THROW(first.Operands.Int(2), eng::IndexOutOfRangeException);
    EXPECT_THROW((*program.Instructions)[1].Operands.Float(0), eng::IndexOutOfRangeException);
    EXPECT_THROW((*program.Instructions)[1].Operands.Text(0), eng::IndexOutOfRangeException);
    // The text has no LocalNames key, so loading its locals would leave the current ones alone.
    EXPECT_FALSE(program.HasLocalNames);

    // The first clip of a name wins; an unknown name finds none.
    const game::SpriteClip* wave = program.Extra.FindClip("wave");
    ASSERT_NE(wave, nullptr);
    // The first clip gives no mode and reads as 0, while the second has 1, so this tells which of
    // the two was found.
    EXPECT_EQ(wave->mode, 0);
    EXPECT_EQ(wave->frames.size(), 1u);
    // Names are compared with their case.
    EXPECT_EQ(program.Extra.FindClip("Wave"), nullptr);
}

// The cases cover unfinished JSON, a wrong type at the top or for Instructions, an integer one
// above the 32-bit maximum, a number where a text belongs and a fraction as a local value.
TEST_F(ScriptProgramTest, ATextThatIsNoScriptIsAnArgumentErrorNamingTheScript) {
    for (const char* text :
         {"{\"Instructions\": [", "[1, 2]", "{\"Instructions\": {}}",
          R"({"Instructions": [{"Operands": {"Ints": [2147483648]}}]})",
          R"({"Instructions": [{"Operands": {"Texts": [3]}}]})", R"({"LocalValues": [1.5]})", ""}) {
        try {
            ScriptProgram::Parse(text, "events/broken");
            ADD_FAILURE() << "taken: " << text;
        } catch (const eng::ArgumentException& error) {
            EXPECT_NE(std::string(error.what()).find("'events/broken'"), std::string::npos) << error.what();
        }
    }
}

TEST_F(ScriptProgramTest, LocalsComeFromTheScriptOnlyWhenItHasALocalNamesList) {
    // The same store is used by all the steps, so each expected value also depends on what the
    // step before left behind.
    game::ScriptVariables variables;
    ScriptProgram::Parse(R"({"LocalNames": ["a", "b"], "LocalValues": [4, 5]})", "s")
        .LoadLocalsInto(variables);
    EXPECT_EQ(*variables.GetLocals(), (std::vector<std::int32_t>{4, 5}));

    // No list keeps the old locals; an empty list loads none; a value count that differs gives zeros.
    ScriptProgram::Parse(R"({"LocalValues": [9]})", "s").LoadLocalsInto(variables);
    EXPECT_EQ(*variables.GetLocals(), (std::vector<std::int32_t>{4, 5}));
    // Two names but one value: the lone 9 is dropped rather than given to the first name.
    ScriptProgram::Parse(R"({"LocalNames": ["a", "b"], "LocalValues": [9]})", "s").LoadLocalsInto(variables);
    EXPECT_EQ(*variables.GetLocals(), (std::vector<std::int32_t>{0, 0}));
    ScriptProgram::Parse(R"({"LocalNames": [], "LocalValues": [9]})", "s").LoadLocalsInto(variables);
    EXPECT_EQ(variables.GetLocalCount(), 0);
}

}  // namespace
