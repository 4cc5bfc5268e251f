/*
 * Drives the run settings singleton through its static entry points: the start routine fills in a
 * missing context, a handler type name is looked up among registered factories, and message
 * variables are turned into table texts. All of these work on the context held by the singleton,
 * so a case puts its own RunContext in place with SetCurrent before it calls the step under test.
 * Failed installs are read from the console's error count, because they are logged and not thrown.
 */
#include "game/system/debug/SharedContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"

namespace {

using game::RunContext;
using game::SharedContext;

class SharedContextTest : public EngineTest {
protected:
    // Builds a fresh context each time, so everything except the handler type name keeps its
    // default.
    static void SetContext(std::string handlerType) {
        auto context = std::make_shared<RunContext>();
        context->handlerTypeName = std::move(handlerType);
        SharedContext::Instance().SetCurrent(context);
    }
    std::size_t Errors() { return console().Count(eng::LogType::Error); }
};

TEST_F(SharedContextTest, ARunNobodyConfiguredGetsTheDefaultSettings) {
    EXPECT_EQ(SharedContext::GetCurrent(), nullptr);
    SharedContext::StartRoutine(SharedContext::Instance()).MoveNext();
    ASSERT_NE(SharedContext::GetCurrent(), nullptr);
    EXPECT_FALSE(SharedContext::GetCurrent()->fadeRoute);
    EXPECT_FALSE(SharedContext::GetCurrent()->skipTitleMusic);

    auto configured = std::make_shared<RunContext>();
    configured->fadeRoute = true;
    SharedContext::Instance().SetCurrent(configured);
    SharedContext::StartRoutine(SharedContext::Instance()).MoveNext();
    EXPECT_TRUE(SharedContext::GetCurrent()->fadeRoute) << "a configured run keeps its settings";
}

TEST_F(SharedContextTest, TheNamedHandlerTypeIsInstalledAndFailuresAreReported) {
    // Registered with its namespace but requested further down as plain TestHandler, so the lookup
    // has to bridge the two forms.
    SharedContext::RegisterHandlerType("game::TestHandler", [] {
        SharedContext::Instance().SetHandler(std::make_unique<game::ModeHandler>());
    });
    SharedContext::RegisterHandlerType("ThrowingHandler", [] { throw std::runtime_error("no"); });
    // This factory returns normally without setting a handler. That still counts as a failure, so
    // finishing without an exception is not enough.
    SharedContext::RegisterHandlerType("EmptyHandler", [] {});

    SetContext("");
    SharedContext::InstallHandlerFromContext();
    EXPECT_EQ(SharedContext::Instance().GetHandler(), nullptr);
    EXPECT_EQ(Errors(), 0u);

    for (const char* failing : {"Unknown", "ThrowingHandler", "EmptyHandler"}) {
        SetContext(failing);
        // The count keeps growing over the rounds, so each one is compared with what it found: 0
        // to 1, 1 to 2, 2 to 3.
        const std::size_t before = Errors();
        SharedContext::InstallHandlerFromContext();
        EXPECT_EQ(Errors(), before + 1) << failing;
        EXPECT_EQ(SharedContext::Instance().GetHandler(), nullptr) << failing;
    }

    SetContext("TestHandler");
    SharedContext::InstallHandlerFromContext();
    EXPECT_NE(SharedContext::Instance().GetHandler(), nullptr);
}

TEST_F(SharedContextTest, MessageVariablesTakeTheTextsOfTheirKeys) {
    auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    messages->AddIfAbsent("hero.name", ":blade:<color=#ff0000>Ada</color>");
    auto context = std::make_shared<RunContext>();
    context->messageVariables.push_back({"hero", "hero.name"});
    SharedContext::Instance().SetCurrent(context);
    // Works on the variables of the current context, so it has to come after SetCurrent.
    SharedContext::ApplyMessageVariables();
    EXPECT_EQ(messages->Substitute("{hero} waits"), "<color=#ff0000>Ada</color> waits")
        << "the icon tag goes, the rich text stays for the window to render";
}

}  // namespace
