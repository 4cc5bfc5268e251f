// The story battle commands of the main table: StartFixedBattle and StartEncounterBattle refuse a battle they
// cannot start before anything changes and leave their return event waiting; JumpIfFixedBattleWon jumps only
// when a victory was counted after the battle began, and answers once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/event/commands/CommandProgramSupport.h"
#include "game/event/commands/FixedBattleCommands.h"
#include "game/field/view/FieldEventHost.h"
#include "game/state/userdata/UserDataManager.h"

namespace membership_test {
namespace {

using game::ScriptVariableKind;
using game::ScriptVariables;

constexpr std::int32_t kWonFlag = 20;

class FixedBattleCommandsTest : public CommandProgramTest {
protected:
    void SetUp() override {
        CommandProgramTest::SetUp();
        manager->SetFieldHost(&field);
    }
    void TearDown() override {
        manager->SetFieldHost(nullptr);
        CommandProgramTest::TearDown();
    }
    // Runs main-table instructions (JSON objects, comma-separated) and an end.
    void RunProgram(const std::string& instructions) {
        listener = ProgramListener{};
        ASSERT_TRUE(manager->StartEvent(
            fmt::format(R"({{"Instructions": [{},{{"Command": "End", "ContextKind": 1}}]}})", instructions),
            &listener, false));
        for (int i = 0; i < 10 && manager->IsRunning(); ++i)
            Frames(1);
        ASSERT_FALSE(manager->IsRunning());
    }
    static std::string Start(std::int32_t formation, const std::string& returnEvent) {
        return fmt::format(
            R"({{"Command": "StartFixedBattle", "ContextKind": 1, "Operands": {{"Ints": [{}, 3, 4, 0], "Texts": ["{}"]}}}})",
            formation, returnEvent);
    }
    static std::string Encounter(std::int32_t formation, std::int32_t transition,
                                 const std::string& returnEvent) {
        return fmt::format(
            R"({{"Command": "StartEncounterBattle", "ContextKind": 1, "Operands": {{"Ints": [{}, {}, 0, 1], "Texts": ["{}"]}}}})",
            formation, transition, returnEvent);
    }
    // The return event's test: the flag is set only past the jump.
    void RunWonCheck() {
        ScriptVariables::Instance().Set(ScriptVariableKind::VFlagA0, kWonFlag, 0);
        RunProgram(R"({"Command": "JumpIfFixedBattleWon", "ContextKind": 1, "Operands": {"Ints": [2]}},
            {"Command": "End", "ContextKind": 1}, {"Command": "Nop", "ContextKind": 1},
            {"Command": "SetFlag", "ContextKind": 1, "Operands": {"Texts": ["FlagA0"], "Ints": [20]}})");
        EXPECT_EQ(Error(), "");
    }
    static bool Won() { return ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA0, kWonFlag) == 1; }

    game::FieldEventHost field;
};

TEST_F(FixedBattleCommandsTest, ABattleThatCannotStartIsRefusedAndLeavesNoEventWaiting) {
    struct Case {
        const char* what;
        std::int32_t formation;
        std::function<void()> arrange;
        const char* message;
    };
    const std::vector<Case> cases{
        {"no formation record", 999, [] {}, "formation 999 has no record"},
        {"no field", 1, [this] { manager->SetFieldHost(nullptr); }, "no field starts the battle"},
        {"an event already waits", 1, [this] { manager->SetPendingEvent("elsewhere"); }, "already waiting"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        manager->ClearPendingEvent();
        manager->SetFieldHost(&field);
        item.arrange();
        const std::string waiting = manager->GetPendingEvent();
        RunProgram(Start(item.formation, "after_battle"));
        EXPECT_NE(Error().find(item.message), std::string::npos) << Error();
        EXPECT_EQ(manager->GetPendingEvent(), waiting) << "the return event is not left waiting";
    }
}

TEST_F(FixedBattleCommandsTest, TheReturnEventJumpsOnlyAfterAVictoryCountedSinceTheBattleBegan) {
    game::UserDataManager& user = game::UserDataManager::Instance();
    // Before any fixed battle: not won.
    RunWonCheck();
    EXPECT_FALSE(Won());

    // A battle begins on the field (the fixture's field shows no entry effect) and its return event waits; a
    // lost battle counts no victory.
    RunProgram(Start(1, "after_battle"));
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(manager->GetPendingEvent(), "after_battle");
    manager->ClearPendingEvent();
    RunWonCheck();
    EXPECT_FALSE(Won()) << "no victory was counted";

    // A won battle: the result window counted a victory after the start.
    RunProgram(Start(1, ""));
    EXPECT_EQ(Error(), "");
    EXPECT_FALSE(manager->HasPendingEvent()) << "no text: no return event";
    user.SetVictoryCount(user.GetVictoryCount() + 1);
    RunWonCheck();
    EXPECT_TRUE(Won());
    // Asked once: a later check (a later battle's victory) does not count for it.
    user.SetVictoryCount(user.GetVictoryCount() + 1);
    RunWonCheck();
    EXPECT_FALSE(Won());
}

TEST_F(FixedBattleCommandsTest, AnEncounterBattleNeedsItsTransitionsRecordAndCountsForTheReturnEvent) {
    struct Case {
        const char* what;
        std::int32_t formation;
        std::int32_t transition;
        const char* message;
    };
    const std::vector<Case> cases{
        {"no formation record", 999, 1, "StartEncounterBattle: the formation 999 has no record"},
        {"no transition record", 1, 999, "StartEncounterBattle: the transition 999 has no record"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        RunProgram(Encounter(item.formation, item.transition, "after_battle"));
        EXPECT_NE(Error().find(item.message), std::string::npos) << Error();
        EXPECT_FALSE(manager->HasPendingEvent()) << "the return event is not left waiting";
    }

    // With both records the battle begins, its return event waits and a victory counted since is its win.
    RunProgram(Encounter(1, 1, "after_battle"));
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(manager->GetPendingEvent(), "after_battle");
    manager->ClearPendingEvent();
    game::UserDataManager& user = game::UserDataManager::Instance();
    user.SetVictoryCount(user.GetVictoryCount() + 1);
    RunWonCheck();
    EXPECT_TRUE(Won());
}

}  // namespace
}  // namespace membership_test
