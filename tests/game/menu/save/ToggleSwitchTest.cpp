// The viewer screens' two-state switch: the state's picture, the knob's x, and a repeat of the current state
// that still shows it.

#include "game/menu/save/ToggleSwitch.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/menu/save/ToggleSwitchView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

class ToggleSwitchTest : public EngineTest {};

TEST_F(ToggleSwitchTest, SetValueShowsTheStatesPictureAndKnobEvenWhenTheStateIsTheCurrentOne) {
    eng::GameObject* root = Child(nullptr, "Switch");
    auto* view = root->AddComponent<game::ToggleSwitchView>();
    view->onObject = Child(root, "On");
    view->offObject = Child(root, "Off");
    view->knobObject = Child(root, "Knob");
    view->knobObject->transform()->set_localPosition({0.0f, 7.0f, 3.0f});
    auto* toggle = root->AddComponent<game::ToggleSwitch>();
    toggle->view = view;

    toggle->SetValue(true);
    EXPECT_TRUE(toggle->Value());
    EXPECT_TRUE(view->onObject->activeSelf());
    EXPECT_FALSE(view->offObject->activeSelf());
    EXPECT_EQ(view->knobObject->transform()->localPosition(), eng::Vector3(-55.0f, 7.0f, 0.0f)) << "y kept";

    // Stored alone, nothing shows; set again to the stored state, the pictures follow all the same.
    toggle->StoreValue(false);
    EXPECT_TRUE(view->onObject->activeSelf());
    toggle->SetValue(false);
    EXPECT_FALSE(view->onObject->activeSelf());
    EXPECT_TRUE(view->offObject->activeSelf());
    EXPECT_FLOAT_EQ(view->knobObject->transform()->localPosition().x, -140.0f);
}

}  // namespace
