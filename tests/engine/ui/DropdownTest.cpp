#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"

namespace {

class DropdownTest : public EngineTest {};

TEST_F(DropdownTest, TheSelectionStaysOnAnEntryAndClearingGoesBackToTheFirst) {
    auto* list = eng::GameObject::CreateUI("List")->AddComponent<eng::Dropdown>();
    list->set_value(3);
    EXPECT_EQ(list->value(), 0) << "no entries";
    EXPECT_EQ(list->captionText(), "");
    list->AddOptions({"a", "b", "c"});
    for (const auto& [set, expected] : {std::pair{2, 2}, std::pair{5, 2}, std::pair{-1, 0}}) {
        list->set_value(set);
        EXPECT_EQ(list->value(), expected) << set;
    }
    list->set_value(1);
    EXPECT_EQ(list->captionText(), "b");
    list->ClearOptions();
    EXPECT_EQ(list->value(), 0);
    EXPECT_TRUE(list->options().empty());
}

TEST_F(DropdownTest, AChangedSelectionRaisesTheEventWithTheNewEntry) {
    auto* list = eng::GameObject::CreateUI("List")->AddComponent<eng::Dropdown>();
    list->AddOptions({"a", "b", "c"});
    std::vector<int> raised;
    list->onValueChanged.AddListener([&raised](int value) { raised.push_back(value); });
    list->set_value(2);
    list->set_value(2);
    list->set_value(9);
    list->set_value(0);
    EXPECT_EQ(raised, (std::vector<int>{2, 0})) << "only changes, the nearest entry standing in";
    list->set_value(1);
    list->ClearOptions();
    EXPECT_EQ(raised.size(), 3u) << "clearing resets the selection without an event";
}

TEST_F(DropdownTest, OpeningShowsAFreshCopyOfTheListTemplateAndClosingDestroysIt) {
    eng::GameObject* root = eng::GameObject::CreateUI("Choice");
    auto* dropdown = root->AddComponent<eng::Dropdown>();
    dropdown->Show();
    EXPECT_TRUE(dropdown->isShown());
    EXPECT_EQ(dropdown->list(), nullptr) << "no template, nothing shown";
    dropdown->Hide();

    eng::GameObject* listTemplate = eng::GameObject::CreateUI("Template");
    listTemplate->transform()->SetParent(root->transform(), false);
    listTemplate->AddComponent<eng::ScrollRect>();
    eng::GameObject::CreateUI("Viewport")->transform()->SetParent(listTemplate->transform(), false);
    listTemplate->SetActive(false);
    dropdown->listTemplate = static_cast<eng::RectTransform*>(listTemplate->transform());

    dropdown->Show();
    eng::GameObject* shown = dropdown->list();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), eng::Dropdown::kListName);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_EQ(shown->transform()->parent(), root->transform());
    EXPECT_NE(shown->GetComponent<eng::ScrollRect>(), nullptr);
    EXPECT_NE(shown->transform()->Find("Viewport"), nullptr);
    EXPECT_FALSE(listTemplate->activeSelf()) << "the template stays as it was";
    dropdown->Show();
    EXPECT_EQ(dropdown->list(), shown) << "an open list is not shown twice";

    const eng::Ref<eng::GameObject> closed = shown;
    dropdown->Hide();
    EXPECT_FALSE(dropdown->isShown());
    EXPECT_EQ(dropdown->list(), nullptr);
    Frames(1);
    EXPECT_FALSE(closed);
    dropdown->Show();
    EXPECT_NE(dropdown->list(), nullptr);
}

}  // namespace
