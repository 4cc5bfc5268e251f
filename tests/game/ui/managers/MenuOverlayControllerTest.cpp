#include "game/ui/managers/MenuOverlayController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ui/managers/MenuOverlayLink.h"
#include "game/ui/managers/PrefabFactory.h"
#include "support/EngineTest.h"

namespace {

using game::MenuOverlayController;

class FieldHandler : public game::IMenuOverlayHandler {
public:
    void OnMenuResult(int, int) override {}
    bool CanTakeFocus() override { return canTakeFocus; }
    void SetMode(int mode) override { modes.push_back(mode); }
    void OnBackdropReleased() override {}

    bool canTakeFocus = true;
    std::vector<int> modes;
};

class MenuOverlayControllerTest : public EngineTest {
protected:
    MenuOverlayControllerTest() {
        eng::GameObject* root = eng::GameObject::Create("UiRoot");
        root->SetActive(false);
        overlay = eng::GameObject::Create("Overlay");
        controller = root->AddComponent<MenuOverlayController>();
        controller->overlayObject = overlay;
        root->SetActive(true);
        game::MenuOverlayLink::fieldHandler() = &handler;
        game::MenuOverlayLink::fieldAction() = [this] { ++actions; };
    }

    FieldHandler handler;
    int actions = 0;
    eng::GameObject* overlay = nullptr;
    MenuOverlayController* controller = nullptr;
};

TEST_F(MenuOverlayControllerTest, WakingHidesTheOverlayAndStartUpTakesTheFieldsHandler) {
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(controller->IsGuideReady());
    controller->StartCoroutine(controller->StartupRoutine());
    EXPECT_TRUE(controller->IsGuideReady());
    EXPECT_EQ(controller->GetHandler(), &handler);
    controller->GetNotifiedAction()();
    EXPECT_EQ(actions, 1);
}

TEST_F(MenuOverlayControllerTest, TheFocusFollowsTheLockAndTheHandler) {
    controller->StartCoroutine(controller->StartupRoutine());
    eng::GameObject* menu = eng::GameObject::Create("Menu");
    controller->SetFocusLocked(true);
    controller->SetFocus(menu);
    EXPECT_EQ(controller->GetFocused(), nullptr);

    controller->SetFocusLocked(false);
    controller->SetFocus(menu);
    EXPECT_EQ(controller->GetFocused(), menu);
    controller->SetFocusLocked(true);
    controller->ReleaseFocus();
    EXPECT_EQ(controller->GetFocused(), nullptr);
    EXPECT_TRUE(handler.modes.empty()) << "a locked release does not call the field";

    controller->SetFocusLocked(false);
    controller->SetFocus(menu);
    controller->ReleaseFocus();
    EXPECT_EQ(handler.modes, std::vector<int>{2});
}

TEST_F(MenuOverlayControllerTest, ThePrefabFactoryPlacesAndClearsItsChildren) {
    auto* factory = eng::GameObject::Create("Factory")->AddComponent<game::PrefabFactory>();
    factory->PanelLayer = eng::GameObject::Create("Panels");
    factory->OverlayLayer = eng::GameObject::Create("Overlays");
    controller->StartCoroutine(factory->StartupRoutine());
    eng::GameObject* child = eng::GameObject::Create("Child");
    factory->AttachChild(child);
    EXPECT_EQ(child->transform()->parent(), factory->OverlayLayer->transform());

    eng::GameObject* part = eng::GameObject::Create("Part");
    part->transform()->SetParent(factory->PanelLayer->transform());
    factory->DestroyAll();
    Frames(1);
    EXPECT_EQ(factory->PanelLayer->transform()->childCount(), 0);
}

}  // namespace
