#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/PartyMembershipTestSupport.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/state/script/ScriptException.h"

namespace membership_test {

// What the event manager reported: the end kind, or the error that stopped the script.
class ProgramListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t endKind, std::int64_t, std::int64_t) override {
        ended = true;
        kind = endKind;
    }
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    void OnWarning(const game::ScriptWarningException& warning) override { errors.push_back(warning.what()); }
    bool ended = false;
    std::int32_t kind = -1;
    std::vector<std::string> errors;
};

// The party fixture with an event manager: a program calls large-table commands by name through the main
// context's call instruction, as the game's scripts do, one instruction per name and an end.
class CommandProgramTest : public PartyMembershipTest {
protected:
    void SetUp() override {
        PartyMembershipTest::SetUp();
        game::EventScriptCommands::SetSharedTable(&EventCommands::Table());
        manager = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    }
    void TearDown() override { game::EventScriptCommands::SetSharedTable(nullptr); }

    void Start(const std::vector<std::string>& commands) {
        std::string ops;
        for (const std::string& command : commands)
            ops += fmt::format(
                R"({{"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {{"Texts": ["{}"]}}}},)",
                command);
        listener = ProgramListener{};
        ASSERT_TRUE(manager->StartEvent(
            fmt::format(R"({{"Instructions": [{}{{"Command": "End", "ContextKind": 1}}]}})", ops), &listener,
            false));
    }
    // Starts the program and runs frames until it has ended (at most the given number).
    void RunToEnd(const std::vector<std::string>& commands, int maxFrames = 10) {
        Start(commands);
        for (int i = 0; i < maxFrames && manager->IsRunning(); ++i)
            Frames(1);
        ASSERT_FALSE(manager->IsRunning()) << "the program did not end";
    }
    // The one error that stopped the program; empty when it ended without one.
    std::string Error() const { return listener.errors.empty() ? std::string() : listener.errors.front(); }

    game::EventManager* manager = nullptr;
    ProgramListener listener;
};

}  // namespace membership_test
