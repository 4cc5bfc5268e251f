#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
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

}  // namespace
