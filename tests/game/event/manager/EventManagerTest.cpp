#include "game/event/manager/EventManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/sprites/ScriptClipSeams.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/ScriptClipList.h"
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

TEST_F(EventManagerTest, SpriteAnimatorsFindTheRunningEventsClipsThroughTheManager) {
    auto* manager = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    const auto& find = game::ScriptClipSeams::Current().findClip;
    EXPECT_EQ(find("bow"), nullptr) << "no event, no list";
    auto list = std::make_shared<game::ScriptClipList>();
    list->Clips.resize(1);
    list->Clips[0].name = "bow";
    manager->SetExtraHolder(list);
    EXPECT_EQ(find("bow"), &list->Clips[0]);
    EXPECT_EQ(find("wave"), nullptr);
    eng::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(find("bow"), nullptr) << "a manager gone answers none";
}

}  // namespace
