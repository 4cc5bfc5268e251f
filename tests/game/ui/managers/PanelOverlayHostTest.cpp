/*
 * Drives the overlay host through the static facade, in three situations: a host without a view, a
 * host with an adopted stub view, and no host at all. The fixture prepares the host on an inactive
 * object, so that its root is in place before it wakes. The tests then compare the root's active
 * flag and the facade's IsOpen with the ordered call log of the stub: root and view open and close
 * together, and without a view the root stays hidden.
 */
#include "game/ui/managers/PanelOverlayHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/managers/PanelOverlayFacade.h"
#include "game/ui/managers/StubPanelView.h"
#include "support/EngineTest.h"

namespace {

using Calls = std::vector<std::string>;

class PanelOverlayHostTest : public EngineTest {
protected:
    PanelOverlayHostTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("UiManagers");
        // Inactive while the host is added: it then wakes at the SetActive(true) below, when root
        // is already assigned and can be hidden.
        object->SetActive(false);
        host_ = object->AddComponent<game::PanelOverlayHost>();
        panelRoot = eng::GameObject::CreateUI("PanelRoot");
        host_->root = panelRoot;
        object->SetActive(true);
    }
    game::PanelOverlayHost* host_ = nullptr;
    eng::GameObject* panelRoot = nullptr;
};

TEST_F(PanelOverlayHostTest, BeforeItsViewTheHostHidesItsRootAndOpensNothing) {
    EXPECT_FALSE(panelRoot->activeSelf()) << "hidden when the host wakes";
    game::PanelOverlayFacade::Open();
    EXPECT_FALSE(game::PanelOverlayFacade::IsOpen());
    EXPECT_FALSE(panelRoot->activeSelf());
    game::PanelOverlayFacade::Close();
    host_->Tick();

    // A game whose name table names no panel: the loading ends at once without one.
    eng::Coroutine load = host_->StartCoroutine(host_->LoadRoutine());
    // Read right after the start with no frame run, so the routine has to end in its first step.
    EXPECT_TRUE(load.IsFinished());
    EXPECT_EQ(host_->view(), nullptr);
}

TEST_F(PanelOverlayHostTest, TheFacadeOpensAndClosesTheViewWithTheRoot) {
    StubPanelView* view = StubPanelView::Make();
    host_->Adopt(view->gameObject());
    // Adoption alone runs init and then close, which is why the full log at the end starts with
    // these two.
    EXPECT_EQ(view->calls, (Calls{"init", "close"}));
    game::PanelOverlayFacade::Open();
    EXPECT_TRUE(game::PanelOverlayFacade::IsOpen());
    EXPECT_TRUE(panelRoot->activeSelf());
    host_->Tick();
    game::PanelOverlayFacade::Close();
    EXPECT_FALSE(game::PanelOverlayFacade::IsOpen());
    EXPECT_FALSE(panelRoot->activeSelf());
    EXPECT_EQ(view->calls, (Calls{"init", "close", "open", "tick", "close"}));
}

class PanelOverlayFacadeTest : public EngineTest {};

TEST_F(PanelOverlayFacadeTest, WithoutAHostNothingOpens) {
    game::PanelOverlayFacade::Open();
    game::PanelOverlayFacade::Close();
    EXPECT_FALSE(game::PanelOverlayFacade::IsOpen());
}

}  // namespace
