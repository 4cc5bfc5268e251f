/*
 * Runs a small event script up to a call, sets it aside, runs a second script in its place and
 * checks that the first comes back where it left off. Programs are built from short notes, and two
 * commands registered for the test either record a note in `ran` or end the script, so `ran` shows
 * which instructions executed and in what order. The record and the command table outlive a single
 * test, so setup and teardown reset them.
 */
#include "game/event/manager/ScriptContextSnapshot.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/event/manager/EventManager.h"
#include "game/state/script/ScriptVariables.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::string> ran;

// Returning 0 lets the same run go on to the next instruction, whereas the 2 from SnapshotFinish
// ends the script.
int ScriptContextSnapshotNote(game::ScriptContext& context) {
    ran.push_back(context.GetInstructionOperands().Texts.at(0));
    return 0;
}
int SnapshotFinish(game::ScriptContext&) {
    return 2;
}

// A note that begins with a dot becomes the ending command and any other a recording one: {"c",
// "."} gives t.note with the text "c", then t.end.
std::shared_ptr<const game::ScriptInstructionList> SnapshotProgram(std::initializer_list<const char*> notes) {
    auto list = std::make_shared<game::ScriptInstructionList>();
    for (const char* note : notes) {
        game::ScriptInstruction instruction;
        instruction.Command = note[0] == '.' ? "t.end" : "t.note";
        instruction.Operands.Texts = {note};
        instruction.ContextKind = 1;
        list->push_back(instruction);
    }
    return list;
}

class ScriptContextSnapshotTest : public EngineTest {
protected:
    void SetUp() override {
        ran.clear();
        game::BaseScriptCommands::Table()["t.note"] = &ScriptContextSnapshotNote;
        game::BaseScriptCommands::Table()["t.end"] = &SnapshotFinish;
        manager = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    }
    void TearDown() override {
        game::BaseScriptCommands::Table().erase("t.note");
        game::BaseScriptCommands::Table().erase("t.end");
    }

    // Leaves the script ready at its first instruction without executing anything; instructions
    // run only when the test calls Run.
    void Start(const std::string& name, std::shared_ptr<const game::ScriptInstructionList> program) {
        manager->SetCurrentEventName(name);
        manager->SetCurrentProgram(program);
        manager->GetMainContext().Load(program);
        manager->GetMainContext().Resume();
    }

    game::EventManager* manager = nullptr;
    game::ScriptVariables variables;
};

TEST_F(ScriptContextSnapshotTest, ACalledEventReturnsToTheInstructionAfterTheCallWithItsLocalsAndCounts) {
    auto caller = SnapshotProgram({"a", "call", "b", "."});
    Start("caller", caller);
    variables.LoadLocals({"x"}, nullptr);
    variables.Set(game::ScriptVariableKind::VLocal, 0, 7);
    auto clips = std::make_shared<game::ScriptClipList>();
    manager->SetExtraHolder(clips);
    manager->StepCount = 11;
    manager->FrameCount = 4;
    // Stand at the call: instruction 1.
    manager->GetMainContext().Cursor.Jump(1);

    // "call" is an ordinary recording command here, and the jump only places the cursor on it, so
    // neither "a" nor "call" is ever recorded.
    manager->SuspendCurrentEvent(variables);
    EXPECT_THROW(manager->SuspendCurrentEvent(variables), eng::InvalidOperationException)
        << "only one event can wait";

    Start("callee", SnapshotProgram({"c", "."}));
    // Two locals, a null holder and a zero step count overwrite the caller's values, so the checks
    // below pass only if resuming puts them back.
    variables.LoadLocals({"y", "z"}, nullptr);
    manager->SetExtraHolder(nullptr);
    manager->StepCount = 0;
    manager->GetMainContext().Run(0);
    EXPECT_TRUE(manager->GetMainContext().IsEnded());

    ASSERT_TRUE(manager->ResumeSuspendedEvent(variables));
    EXPECT_FALSE(manager->HasSuspendedEvent());
    EXPECT_FALSE(manager->ResumeSuspendedEvent(variables));
    EXPECT_EQ(manager->GetCurrentEventName(), "caller");
    EXPECT_EQ(manager->GetCurrentProgram(), caller);
    EXPECT_EQ(manager->GetExtraHolder(), clips);
    EXPECT_EQ(manager->StepCount, 11);
    EXPECT_EQ(manager->FrameCount, 4);
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VLocal, 0), 7);
    EXPECT_EQ(variables.GetLocalCount(), 1);

    game::EventScriptContext& main = manager->GetMainContext();
    EXPECT_TRUE(main.IsRunnable());
    main.Run(0);
    // "c" comes from the callee; the caller then resumes at instruction 2, which records "b", and
    // instruction 3 ends it.
    EXPECT_EQ(ran, (std::vector<std::string>{"c", "b"})) << "the caller goes on after the call";
    EXPECT_TRUE(main.IsEnded());
}

TEST_F(ScriptContextSnapshotTest, NothingLoadedIsNothingToComeBackTo) {
    EXPECT_THROW(manager->SuspendCurrentEvent(variables), eng::InvalidOperationException);
    EXPECT_FALSE(manager->HasSuspendedEvent());
}

}  // namespace
