/*
 * Checks that a two-way switch turns a held key and button clicks into a choice of 0 or 1, and
 * plays something only when the choice changes. The fixture wires both sides by hand, then calls
 * Init, Reset and Show in that order, so the test starts with the switch shown and choice 0.
 */
#include "game/menu/party/TwoWaySwitch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/menu/party/MemberMenuFixture.h"

namespace {

using eng::KeyCode;
using testing_support::Child;
using Switch = member_menu_test::Recording<game::TwoWaySwitch>;

class TwoWaySwitchTest : public MemberMenuFixture {
protected:
    void SetUp() override {
        MemberMenuFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Switch");
        toggle = root->AddComponent<Switch>();
        toggle->view = Child(root, "View");
        toggle->leftLook = Child(root, "Left")->AddComponent<eng::Animator>();
        toggle->rightLook = Child(root, "Right")->AddComponent<eng::Animator>();
        toggle->leftButton = toggle->leftLook->gameObject()->AddComponent<eng::Button>();
        toggle->rightButton = toggle->rightLook->gameObject()->AddComponent<eng::Button>();
        toggle->Init();
        toggle->Reset();
        toggle->Show();
    }
    void Update() { toggle->Tick(); }

    Switch* toggle = nullptr;
};

TEST_F(TwoWaySwitchTest, KeysAndClicksChooseAndTheSameChoiceIsSilent) {
    EXPECT_EQ(toggle->GetChoice(), 0);
    EXPECT_EQ(toggle->state(), 1);
    Hold([this] { Update(); }, KeyCode::A, 40);
    // The left side stands for 1 and the right side for 0.
    EXPECT_EQ(toggle->GetChoice(), 1);
    EXPECT_EQ(std::count(toggle->played.begin(), toggle->played.end(), 2), 1)
        << "held Left keeps choosing 1; only the change plays";
    toggle->rightButton->onClick.Invoke();
    EXPECT_EQ(toggle->GetChoice(), 0);
    toggle->rightButton->onClick.Invoke();
    // One entry comes from the held key and one from the first right click, which moved 1 to 0;
    // Init, Reset and Show added none.
    EXPECT_EQ(toggle->played.size(), 2u) << "the value already chosen: nothing";
    toggle->Hide();
    EXPECT_EQ(toggle->shown(), 0);
    EXPECT_FALSE(toggle->view->activeSelf());
}

}  // namespace
