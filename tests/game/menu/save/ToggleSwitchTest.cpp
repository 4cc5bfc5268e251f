// The viewer screens' two-state switch: the state's picture, the knob's x, and a repeat of the current state
// that still shows it.

#include "game/menu/save/ToggleSwitch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/menu/save/ToggleSwitchView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

class ToggleSwitchTest : public EngineTest {};

// A target that counts what its display was told, and a switch that keeps its sounds.
class ShownTarget : public game::ToggleSwitchTarget {
public:
    std::vector<bool> shown;
    void ShowState(bool on) override { shown.push_back(on); }
};
class RecordingSwitch : public game::ToggleSwitch {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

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

TEST_F(ToggleSwitchTest, TheTargetMirrorsEveryShownStateAndToggleTwiceReturnsWithTwoSounds) {
    eng::GameObject* root = Child(nullptr, "Switch");
    auto* view = root->AddComponent<game::ToggleSwitchView>();
    view->onObject = Child(root, "On");
    view->offObject = Child(root, "Off");
    view->knobObject = Child(root, "Knob");
    auto* target = root->AddComponent<ShownTarget>();
    auto* toggle = root->AddComponent<RecordingSwitch>();
    toggle->view = view;
    toggle->target = target;

    // Set to the state it already has, the target is written and its display told all the same.
    target->value = true;
    toggle->SetValue(false);
    EXPECT_FALSE(target->value);
    toggle->SetValue(false);
    EXPECT_EQ(target->shown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(toggle->played.empty()) << "setting by code is silent";

    toggle->Toggle();
    EXPECT_TRUE(toggle->Value());
    EXPECT_TRUE(target->value);
    EXPECT_TRUE(view->onObject->activeSelf());
    EXPECT_FLOAT_EQ(view->knobObject->transform()->localPosition().x, -55.0f);
    toggle->Toggle();
    EXPECT_FALSE(toggle->Value());
    EXPECT_FALSE(target->value);
    EXPECT_TRUE(view->offObject->activeSelf());
    EXPECT_FLOAT_EQ(view->knobObject->transform()->localPosition().x, -140.0f);
    EXPECT_EQ(toggle->played, (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(target->shown, (std::vector<bool>{false, false, true, false}));

    // Stored alone, neither the pictures nor the target change.
    toggle->StoreValue(true);
    EXPECT_FALSE(target->value);
    EXPECT_TRUE(view->offObject->activeSelf());
}

}  // namespace
