// The sample pointer battle's HUD as its prefab builds it: the command window's frames a finger taps are
// buttons with a face, a size and a place of their own, side by side below the confirm button.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/app/SampleBattleHudPrefab.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "support/EngineTest.h"

namespace {

class SampleBattleHudPrefabTest : public EngineTest {};

TEST_F(SampleBattleHudPrefabTest, BackAndTheBSwitchAreTappableSideBySide) {
    eng::GameObject* root = eng::GameObject::CreateUI("BattleHud");
    game::SampleBattleHudPrefab::Build(root);
    auto* controller = root->GetComponent<game::BattleHudController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->hud);
    ASSERT_TRUE(controller->hud->commandWindowFactory);
    game::BattleCommandWindow* window =
        controller->hud->commandWindowFactory(eng::GameObject::CreateUI("CommandAnchor"));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->parts, nullptr);

    const auto rectOf = [](eng::Button* button) {
        return button != nullptr ? dynamic_cast<eng::RectTransform*>(button->gameObject()->transform())
                                 : nullptr;
    };
    eng::RectTransform* back = rectOf(window->parts->backButton.get());
    eng::RectTransform* bSwitch = rectOf(window->parts->bButton.get());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(bSwitch, nullptr);
    for (eng::RectTransform* rect : {back, bSwitch}) {
        EXPECT_GT(rect->sizeDelta().x, 0.0f) << rect->gameObject()->name();
        EXPECT_GT(rect->sizeDelta().y, 0.0f) << rect->gameObject()->name();
        EXPECT_NE(rect->gameObject()->GetComponent<eng::Image>(), nullptr) << rect->gameObject()->name();
    }
    // One row, the B switch left of Back, no overlap.
    EXPECT_FLOAT_EQ(bSwitch->localPosition().y, back->localPosition().y);
    EXPECT_LE(bSwitch->localPosition().x + bSwitch->sizeDelta().x / 2.0f,
              back->localPosition().x - back->sizeDelta().x / 2.0f);
    EXPECT_FALSE(window->parts->bFrame->activeSelf()) << "the B switch shows only where a list offers it";
}

}  // namespace
