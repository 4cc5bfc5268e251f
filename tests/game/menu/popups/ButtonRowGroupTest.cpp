/*
 * Checks that resetting a group of tab buttons clears value and caption, leaves one click handler
 * per tab and stops at a missing entry. The fixture adds tabs in order and collects the values
 * their clicks report.
 */
#include "game/menu/popups/ButtonRowGroup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/items/ValueCommandButton.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::ButtonRowGroup;
using game::ValueCommandButton;
using testing_support::Child;

class ButtonRowGroupTest : public EngineTest {
protected:
    ButtonRowGroupTest() { group = eng::GameObject::CreateUI("Tabs")->AddComponent<ButtonRowGroup>(); }
    ValueCommandButton* AddTab(const char* name) {
        eng::GameObject* object = Child(group->gameObject(), name);
        auto* tab = object->AddComponent<ValueCommandButton>();
        tab->button = object->AddComponent<eng::Button>();
        tab->caption = Child(object, "Caption")->AddComponent<eng::Text>();
        // Records the value the tab passes on when clicked, so clicked shows both how often and
        // with what value a handler ran.
        tab->clickAction = [this](std::int32_t value) { clicked.push_back(value); };
        group->buttons.emplace_back(tab);
        return tab;
    }

    ButtonRowGroup* group = nullptr;
    std::vector<std::int32_t> clicked;
};

TEST_F(ButtonRowGroupTest, AnEmptyGroupResetsNothing) {
    EXPECT_NO_THROW(group->ResetAll());
}

// A second reset keeps each tab's one click handler: one click reports once.
TEST_F(ButtonRowGroupTest, ResettingTwiceLeavesOneHandlerAndEveryTabAtValueZero) {
    ValueCommandButton* first = AddTab("First");
    ValueCommandButton* second = AddTab("Second");
    group->ResetAll();
    // The tab is dirtied between the two resets, so the checks below can pass only if the second
    // reset works as well.
    second->SetValue(2);
    second->caption->set_text("Old");
    group->ResetAll();
    EXPECT_EQ(second->value(), 0);
    EXPECT_EQ(second->caption->text(), "");
    EXPECT_TRUE(second->caption->gameObject()->activeSelf());
    first->SetValue(3);
    first->button->Click();
    // One entry with the value 3. A handler added twice would give 3, 3.
    EXPECT_EQ(clicked, std::vector<std::int32_t>{3});
}

TEST_F(ButtonRowGroupTest, AMissingTabIsANullReferenceAndStopsTheReset) {
    AddTab("First");
    group->buttons.emplace_back();
    ValueCommandButton* third = AddTab("Third");
    // The tab behind the gap keeps its 5, because the reset goes through the buttons in order and
    // throws at the empty second entry.
    third->SetValue(5);
    EXPECT_THROW(group->ResetAll(), eng::NullReferenceException);
    EXPECT_EQ(third->value(), 5);
}

}  // namespace
