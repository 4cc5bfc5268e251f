/*
 * Exercises a drop-down from its bare selection up to clicks on its rows. The first tests use only
 * the option list and the value: how it is kept in range and when the change event is raised. The
 * later ones give it a list template, which Show copies into a new object and Hide destroys. The
 * last test sends presses and releases through the pointer module, so the hit test, the row's item
 * component and the drop-down's own value and event all take part.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class DropdownTest : public EngineTest {};

TEST_F(DropdownTest, TheSelectionStaysOnAnEntryAndClearingGoesBackToTheFirst) {
    auto* list = eng::GameObject::CreateUI("List")->AddComponent<eng::Dropdown>();
    list->set_value(3);
    EXPECT_EQ(list->value(), 0) << "no entries";
    EXPECT_EQ(list->captionText(), "");
    list->AddOptions({"a", "b", "c"});
    // With three entries the valid range is 0 to 2, so 2 stays, 5 is pulled down to 2 and -1 up to
    // 0.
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
    // 9 is pulled back to 2, which is already selected, so it raises nothing; the next call does
    // change the value, giving 2 and 0 in all.
    list->set_value(9);
    list->set_value(0);
    EXPECT_EQ(raised, (std::vector<int>{2, 0})) << "only changes, the nearest entry standing in";
    // This raises the third event and leaves the value at 1, so the reset to 0 by ClearOptions is
    // a real change that must stay silent.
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
    // Without a template the drop-down still counts as shown although it has no list object; Hide
    // clears that state before a template is set.
    dropdown->Hide();

    eng::GameObject* listTemplate = eng::GameObject::CreateUI("Template");
    listTemplate->transform()->SetParent(root->transform(), false);
    listTemplate->AddComponent<eng::ScrollRect>();
    eng::GameObject::CreateUI("Viewport")->transform()->SetParent(listTemplate->transform(), false);
    // The template is inactive, but its copy has to be active, so Show must switch on the copy and
    // not the template.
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

    // Taken before Hide, because list() is null right afterwards while the object itself is
    // checked for destruction one frame later.
    const eng::Ref<eng::GameObject> closed = shown;
    dropdown->Hide();
    EXPECT_FALSE(dropdown->isShown());
    EXPECT_EQ(dropdown->list(), nullptr);
    Frames(1);
    EXPECT_FALSE(closed);
    dropdown->Show();
    EXPECT_NE(dropdown->list(), nullptr);
}

// A drop-down at (100, 500) whose list template, 300 to its right, holds an item row of 40 high with a
// graphic and a label: clicks open it, pick a row by its place, and close it.
TEST_F(DropdownTest, AClickOpensOneRowPerOptionAndAClickOnARowPicksItsOption) {
    auto* module = eng::GameObject::Create("EventSystem")->AddComponent<eng::PointerEventModule>();
    const auto part = [](const char* name, eng::GameObject* parent) {
        eng::GameObject* made = eng::GameObject::CreateUI(name);
        if (parent != nullptr)
            made->transform()->SetParent(parent->transform(), false);
        // The same size for every part makes the rows 40 high, on which the click positions below
        // depend.
        dynamic_cast<eng::RectTransform*>(made->transform())->set_sizeDelta({200.0f, 40.0f});
        return made;
    };
    eng::GameObject* root = part("Choice", nullptr);
    // The drop-down covers x 0 to 200 and y 480 to 520, so a click at (110, 505) lands on it. The
    // template's local offset of 300 puts the list's centre at x 400, clear of the drop-down.
    root->transform()->set_position({100.0f, 500.0f, 0.0f});
    root->AddComponent<eng::Image>();
    auto* dropdown = root->AddComponent<eng::Dropdown>();
    dropdown->AddOptions({"zero", "one", "two"});
    eng::GameObject* listTemplate = part("Template", root);
    listTemplate->transform()->set_localPosition({300.0f, 0.0f, 0.0f});
    eng::GameObject* item = part("Item", listTemplate);
    item->AddComponent<eng::Image>();
    auto* row = item->AddComponent<eng::DropdownItem>();
    row->label = part("Label", item)->AddComponent<eng::Text>();
    listTemplate->SetActive(false);
    dropdown->listTemplate = static_cast<eng::RectTransform*>(listTemplate->transform());
    std::vector<int> raised;
    dropdown->onValueChanged.AddListener([&raised](int value) { raised.push_back(value); });
    const auto click = [module](float x, float y) {
        module->Press(-1, eng::PointerEventData::InputButton::Left, {x, y});
        module->Release(-1, eng::PointerEventData::InputButton::Left, {x, y});
    };

    click(110.0f, 505.0f);
    ASSERT_TRUE(dropdown->isShown());
    std::vector<std::string> labels;
    // Passing false leaves out inactive objects, so a template row that is still active in the
    // copy would show up as a fourth label.
    for (auto* shown : dropdown->list()->GetComponentsInChildren<eng::DropdownItem>(false))
        labels.push_back(shown->label->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"zero", "one", "two"})) << "the template's own row hidden";
    // The first row is centred on y 500 and each further one lies 40 lower: 500 - 2 x 40 = 420 is
    // the middle of the third.
    click(400.0f, 420.0f);
    EXPECT_EQ(dropdown->value(), 2) << "the third row, two heights down";
    EXPECT_FALSE(dropdown->isShown());
    // Lets the closed list be destroyed before the drop-down is opened again.
    Frames(1);

    click(110.0f, 505.0f);
    click(110.0f, 505.0f);
    EXPECT_FALSE(dropdown->isShown()) << "a second click on the drop-down closes its list";
    dropdown->set_interactable(false);
    click(110.0f, 505.0f);
    EXPECT_FALSE(dropdown->isShown()) << "one that takes no input stays closed";
    // Opening and closing without picking a row raised nothing, so the one pick is the only event.
    EXPECT_EQ(raised, std::vector<int>{2});
}

}  // namespace
