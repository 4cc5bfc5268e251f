#include "game/event/manager/EventManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "support/EngineTest.h"

namespace {

int Handler(game::ScriptContext&) {
    return 0;
}

class EventManagerTest : public EngineTest {};

TEST_F(EventManagerTest, StartUpInstallsTheCommandTable) {
    EXPECT_EQ(game::EventScriptCommands::SharedTable(), nullptr);
    eng::GameObject::Create("Events")->AddComponent<game::EventManager>()->SetCommandTable();
    EXPECT_EQ(game::EventScriptCommands::SharedTable(), &game::EventCommands::Table());
}

TEST_F(EventManagerTest, ACommandNameIsRegisteredOnce) {
    game::EventScriptCommands::CommandTable table;
    game::EventCommands::Register(table, "wait", &Handler);
    EXPECT_THROW(game::EventCommands::Register(table, "wait", &Handler), eng::ArgumentException);
    EXPECT_THROW(game::EventCommands::Register(table, "none", nullptr), eng::ArgumentNullException);
}

}  // namespace
