#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/ui/widgets/AnimatedSelectable.h"
#include "game/ui/widgets/HeightFollower.h"
#include "game/ui/widgets/SwitchControl.h"
#include "support/EngineTest.h"

namespace {

class SwitchTest : public EngineTest {};

TEST_F(SwitchTest, BindStartsOffSilentlyAndOnlyClicksReport) {
    eng::GameObject* go = eng::GameObject::CreateUI("Switch");
    auto* view = go->AddComponent<game::SwitchView>();
    view->button = go->AddComponent<eng::Button>();
    view->onObject = eng::GameObject::CreateUI("On");
    view->offObject = eng::GameObject::CreateUI("Off");
    view->knob = eng::GameObject::CreateUI("Knob")->transform();
    view->knob->set_localPosition(eng::Vector3{0.0f, 12.0f, 5.0f});

    game::SwitchControl control;
    control.view = view;
    control.SetOn(true);
    std::vector<bool> reported;
    control.Bind([&reported](bool on) { reported.push_back(on); });
    EXPECT_FALSE(control.IsOn());
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(view->onObject->activeSelf());
    EXPECT_TRUE(view->offObject->activeSelf());
    EXPECT_FLOAT_EQ(view->knob->localPosition().x, -140.0f);
    EXPECT_FLOAT_EQ(view->knob->localPosition().y, 12.0f);
    EXPECT_FLOAT_EQ(view->knob->localPosition().z, 0.0f);

    view->button->onClick.Invoke();
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_TRUE(view->onObject->activeSelf());
    EXPECT_FLOAT_EQ(view->knob->localPosition().x, -55.0f);

    control.SetOn(false);  // from code: shown, not reported
    EXPECT_EQ(reported, std::vector<bool>{true});
    view->button->onClick.Invoke();
    EXPECT_EQ(reported, (std::vector<bool>{true, true}));
}

TEST_F(SwitchTest, AnAnimatedSelectableFiresOnlyWhileInteractable) {
    eng::GameObject* go = eng::GameObject::CreateUI("Button");
    auto* selectable = go->AddComponent<game::AnimatedSelectable>();
    selectable->selectable = go->AddComponent<eng::Button>();
    EXPECT_TRUE(selectable->IsInteractable());
    EXPECT_FALSE(selectable->SetInteractable(false));
    EXPECT_FALSE(selectable->IsInteractable());
    selectable->Fire();  // no animator and not interactable: nothing to do, nothing fails
    selectable->FireIfTrue(true);
    selectable->FireIfFalse(false);
}

TEST_F(SwitchTest, TheFollowerTakesTheSourcesHeightAndKeepsItsWidthWhenAsked) {
    eng::GameObject* sourceObject = eng::GameObject::CreateUI("Source");
    auto* source = sourceObject->GetComponent<eng::RectTransform>();
    source->set_sizeDelta(eng::Vector2{100.0f, 40.0f});
    eng::GameObject* go = eng::GameObject::CreateUI("Follower");
    go->SetActive(false);
    auto* follower = go->AddComponent<game::HeightFollower>();
    follower->source = source;
    follower->keepOwnWidth = true;
    auto* own = go->GetComponent<eng::RectTransform>();
    own->set_sizeDelta(eng::Vector2{30.0f, 10.0f});
    go->SetActive(true);
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 30.0f);
    EXPECT_FLOAT_EQ(own->sizeDelta().y, 40.0f);

    source->set_sizeDelta(eng::Vector2{100.0f, 64.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 30.0f);
    EXPECT_FLOAT_EQ(own->sizeDelta().y, 64.0f);

    follower->keepOwnWidth = false;
    Frames(1);
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 100.0f);
}

}  // namespace
