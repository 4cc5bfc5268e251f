/*
 * Exercises small scene components by building their objects in code, wiring their public fields
 * and then driving them through Update, frames or button clicks. Components that do their setup in
 * Start need one frame before they react, while the notice queue is stepped by calling Update
 * directly so that each transition can be checked by itself. Results are read back from the
 * objects the components act on, such as active flags, texts, scales and collider sizes. Empty
 * references are expected to raise the engine's null error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/AncestorClickArea.h"
#include "game/core/MirrorGroup.h"
#include "game/core/NoticeQueue.h"
#include "game/core/PopupOnce.h"
#include "game/core/TextMeshGroup.h"
#include "game/core/ToggleButton.h"
#include "game/core/UiValueComponent.h"
#include "support/EngineTest.h"

namespace {

class SmallSceneComponentsTest : public EngineTest {};

TEST_F(SmallSceneComponentsTest, NoticesShowOneAfterAnotherAndRepeatsAreIgnored) {
    auto* queue = eng::GameObject::Create("Notices")->AddComponent<game::NoticeQueue>();
    eng::GameObject* view = eng::GameObject::Create("NoticeView");
    view->SetActive(false);
    queue->view = view;
    bool dismissed = false;
    // The queue asks this function during Update. It captures the local flag by reference, so the
    // test can dismiss a notice by setting dismissed.
    queue->isDismissed = [&] { return dismissed; };
    std::vector<std::string> ran;

    queue->Request("a", [&] { ran.push_back("a"); });
    queue->Request("b", [&] { ran.push_back("b"); });
    // "a" is on show and "b" is waiting, so these two requests cover both places a repeat can be
    // found. Each is dropped together with its action.
    queue->Request("a", [&] { ran.push_back("second a"); });
    queue->Request("b", [&] { ran.push_back("second b"); });
    EXPECT_EQ(queue->currentKey, "a");
    EXPECT_TRUE(view->activeSelf());
    ASSERT_EQ(queue->pending.size(), 1u);

    queue->Update();
    EXPECT_TRUE(ran.empty()) << "not dismissed yet";
    dismissed = true;
    // This one call runs a's action and puts b on show, but does not finish b as well, although
    // dismissed is still true. Each notice therefore stays up for at least one update.
    queue->Update();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_EQ(queue->currentKey, "b");
    EXPECT_TRUE(view->activeSelf());
    queue->Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"})) << "b keeps its first action";
    EXPECT_FALSE(queue->hasCurrent);
    EXPECT_FALSE(view->activeSelf());
    // With nothing on show and nothing pending, a further update must not run the last action
    // again.
    queue->Update();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(SmallSceneComponentsTest, ToggleButtonFlipsItsTargetAndTextGroupsWriteEveryCopy) {
    eng::GameObject* object = eng::GameObject::CreateUI("Toggle");
    auto* toggle = object->AddComponent<game::ToggleButton>();
    toggle->button = object->AddComponent<eng::Button>();
    toggle->target = eng::GameObject::Create("Target");
    Frames(1);  // Start binds the click
    toggle->button->onClick.Invoke();
    EXPECT_FALSE(toggle->target->activeSelf());
    toggle->button->onClick.Invoke();
    EXPECT_TRUE(toggle->target->activeSelf());

    auto* group = eng::GameObject::CreateUI("Texts")->AddComponent<game::TextMeshGroup>();
    group->main = eng::GameObject::CreateUI("Main")->AddComponent<eng::Text>();
    group->copies = {eng::GameObject::CreateUI("Shadow")->AddComponent<eng::Text>()};
    group->SetText("Hello");
    group->SetColour(eng::Color(1, 0, 0, 1));
    EXPECT_EQ(group->main->text(), "Hello");
    EXPECT_EQ(group->copies[0]->text(), "Hello");
    EXPECT_EQ(group->main->color(), eng::Color(1, 0, 0, 1));
    EXPECT_NE(group->copies[0]->color(), eng::Color(1, 0, 0, 1)) << "only the main text takes the colour";
    // Adds an empty reference as a copy. The group does not skip it: writing the text throws.
    group->copies.emplace_back();
    EXPECT_THROW(group->SetText("x"), eng::NullReferenceException);
}

TEST_F(SmallSceneComponentsTest, MirrorGroupSetsTheSignOfEveryXScale) {
    auto* group = eng::GameObject::Create("Mirror")->AddComponent<game::MirrorGroup>();
    // One positive and one negative scale, so that setting the sign can be told apart from
    // flipping it.
    for (float x : {2.0f, -3.0f}) {
        eng::GameObject* part = eng::GameObject::Create("Part");
        part->transform()->set_localScale(eng::Vector3(x, 1.0f, 1.0f));
        group->transforms.emplace_back(part->transform());
    }
    // Mirroring twice in a row must change nothing the second time: 2 goes to -2, -2, 2 and -3
    // goes to -3, -3, 3. A plain negation would fail on the second pass.
    for (bool mirrored : {true, true, false}) {
        game::MirrorGroup::SetMirrored(*group, mirrored);
        EXPECT_EQ(group->mirrored, mirrored);
        for (const auto& part : group->transforms)
            EXPECT_EQ(part->localScale().x < 0.0f, mirrored);
    }
    EXPECT_EQ(group->transforms[1]->localScale().x, 3.0f);
}

TEST_F(SmallSceneComponentsTest, PopupOnceOpensOnlyWhileClosed) {
    eng::GameObject* object = eng::GameObject::Create("Popup");
    // Show does its work only on an inactive object, so the popup has to start hidden for the
    // first call to count.
    object->SetActive(false);
    auto* popup = object->AddComponent<game::PopupOnce>();
    popup->Show("first", "1");
    EXPECT_TRUE(object->activeSelf());
    // The object is already active, so this call is ignored and the first content stays, rather
    // than being replaced or queued.
    popup->Show("second", "2");
    EXPECT_EQ(popup->content.first, "first");
    EXPECT_EQ(popup->content.second, "1");
}

TEST_F(SmallSceneComponentsTest, TheClickAreaTakesItsScrollViewsSizeAndRaisesItsWidgetsClicks) {
    eng::GameObject* list = eng::GameObject::CreateUI("List");
    list->AddComponent<eng::ScrollRect>();
    static_cast<eng::RectTransform*>(list->transform())->set_sizeDelta(eng::Vector2(300.0f, 120.0f));
    // The row sits between the list and the part and has no ScrollRect, so the search has to climb
    // past a parent without a match.
    eng::GameObject* row = eng::GameObject::CreateUI("Row");
    row->transform()->SetParent(list->transform(), false);
    eng::GameObject* part = eng::GameObject::CreateUI("Part");
    part->transform()->SetParent(row->transform(), false);

    EXPECT_EQ(game::AncestorClickArea::FindInAncestors<eng::ScrollRect>(part->transform()),
              list->GetComponent<eng::ScrollRect>());
    EXPECT_EQ(game::AncestorClickArea::FindInAncestors<eng::Button>(part->transform()), nullptr);
    EXPECT_EQ(game::AncestorClickArea::FindInAncestors<eng::ScrollRect>(list->transform()), nullptr)
        << "the object itself is not searched";

    auto* area = part->AddComponent<game::AncestorClickArea>();
    area->area = part->AddComponent<eng::BoxCollider2D>();
    area->widget = part->AddComponent<eng::Button>();
    int clicks = 0;
    area->clicked.AddListener([&] { ++clicks; });
    // The size is copied and the widget's click is bound during this frame, so area and widget
    // must be assigned before it.
    Frames(1);
    EXPECT_EQ(area->area->size, eng::Vector2(300.0f, 120.0f));
    area->widget->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(area->tuningA, 150);
    EXPECT_FLOAT_EQ(area->tuningB, 1.2f);
}

// Stores what each setter receives, so the test can see that a call made through a forwarder
// arrived at the virtual override.
class CountingValue : public game::UiValueComponent {
public:
    void SetIntValue(std::int32_t value) override { intValue = value; }
    void SetFlagValue(bool value) override { flag = value; }
    std::string TypeName() const override { return "CountingValue"; }
    std::int32_t intValue = 0;
    bool flag = false;
};

TEST_F(SmallSceneComponentsTest, ComponentForwardersReachTheHeldComponentsSetters) {
    auto* value = eng::GameObject::Create("Value")->AddComponent<CountingValue>();
    game::ComponentRef ref{value};
    ref.SetIntValue(4);
    EXPECT_EQ(value->intValue, 4);
    game::ComponentUtil::SetFlagValue(value, true);
    EXPECT_TRUE(value->flag);
    // The forwarders check for a missing component themselves and raise the engine's error instead
    // of calling through a null pointer.
    EXPECT_THROW(game::ComponentUtil::SetFlagValue(nullptr, true), eng::NullReferenceException);
    EXPECT_THROW(game::ComponentRef{}.SetIntValue(1), eng::NullReferenceException);
}

}  // namespace
