#include "game/ui/managers/FadeViewHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/managers/StubPanelView.h"
#include "support/EngineTest.h"

namespace {

using Calls = std::vector<std::string>;

class FadeViewHostTest : public EngineTest {
protected:
    FadeViewHostTest() {
        host_ = eng::GameObject::CreateUI("UiManagers")->AddComponent<game::FadeViewHost>();
    }
    game::FadeViewHost* host_ = nullptr;
};

TEST_F(FadeViewHostTest, BeforeItsViewTheHostIsNotOpenAndItsCallsDoNothing) {
    EXPECT_FALSE(host_->IsOpen());
    host_->OpenAndFade();
    host_->FadeOutAndClose();
    host_->FadeIn();
    host_->Tick();
    EXPECT_FALSE(host_->IsOpen());
    eng::Coroutine load = host_->StartCoroutine(host_->LoadRoutine());
    EXPECT_TRUE(load.IsFinished()) << "a game whose name table names no view: at once, without one";
    EXPECT_EQ(host_->view(), nullptr);
}

TEST_F(FadeViewHostTest, TheViewOpensWithTheFadeStepsOnlyWhileOpenAndClosesWithTheFadeOut) {
    StubPanelView* view = StubPanelView::Make();
    host_->Adopt(view->gameObject());
    host_->Tick();
    host_->OpenAndFade();
    EXPECT_TRUE(host_->IsOpen());
    host_->Tick();
    host_->FadeOutAndClose();
    EXPECT_FALSE(host_->IsOpen());
    host_->Tick();
    EXPECT_EQ(view->calls, (Calls{"init", "close", "open", "tick", "close"}));
}

}  // namespace
