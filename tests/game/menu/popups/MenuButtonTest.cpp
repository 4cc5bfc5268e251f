#include "game/menu/popups/MenuButton.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/menu/popups/TextButtonView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

class RecordingMenuButton : public game::MenuButton {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// A menu button over its view, label and animated button, as the prefab lays them out.
class MenuButtonTest : public EngineTest {
protected:
    MenuButtonTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Button");
        view = root->AddComponent<game::TextButtonView>();
        view->label = Child(root, "Label")->AddComponent<eng::Text>();
        eng::GameObject* buttonObject = Child(root, "Click");
        auto* animated = buttonObject->AddComponent<game::AnimatedButton>();
        animated->button = buttonObject->AddComponent<eng::Button>();
        animated->animator = buttonObject->AddComponent<eng::Animator>();
        view->button = animated;
        menuButton = root->AddComponent<RecordingMenuButton>();
        menuButton->view = view;
    }
    void Click() const { view->button->button->onClick.Invoke(); }

    game::TextButtonView* view = nullptr;
    RecordingMenuButton* menuButton = nullptr;
};

TEST_F(MenuButtonTest, ADisabledButtonOnlyRefusesAndAnEnabledOneConfirmsAfterItsAction) {
    menuButton->Init();
    std::vector<std::int32_t> order;
    menuButton->action = [&] { order.push_back(-1); };
    menuButton->SetEnabled(false);
    Click();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(menuButton->played, (std::vector<std::int32_t>{4}));

    menuButton->SetEnabled(true);
    menuButton->played.clear();
    Click();
    EXPECT_EQ(order, (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(menuButton->played, (std::vector<std::int32_t>{2}));

    // Without an action the click still confirms.
    menuButton->action = nullptr;
    menuButton->played.clear();
    Click();
    EXPECT_EQ(menuButton->played, (std::vector<std::int32_t>{2}));
}

TEST_F(MenuButtonTest, SetupShowsAnEmptyNormalLabelAndASecondSetupKeepsOneHandler) {
    view->label->set_text("old");
    view->label->set_color(game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    int runs = 0;
    view->Setup([&] { ++runs; });
    view->Setup([&] { runs += 10; });
    EXPECT_TRUE(view->label->gameObject()->activeSelf());
    EXPECT_EQ(view->label->text(), "");
    EXPECT_EQ(view->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    Click();
    EXPECT_EQ(runs, 10);
}

TEST_F(MenuButtonTest, TheFlagsReachTheAnimatorOnlyWhileItIsEnabled) {
    eng::Animator* animator = view->button->animator.get();
    menuButton->SetFlagA(true);
    EXPECT_TRUE(animator->GetBool(game::TextButtonView::kFlagAParameter));
    animator->set_enabled(false);
    menuButton->SetFlagB(true);
    EXPECT_TRUE(view->flagB());
    EXPECT_FALSE(animator->GetBool(game::TextButtonView::kFlagBParameter));
}

}  // namespace
