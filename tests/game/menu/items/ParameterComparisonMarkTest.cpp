/*
 * Checks which rows of a parameter comparison panel carry a mark in its two looks. The fixture
 * builds five rows with different parameter types, and each test switches the look and compares
 * the marks as a list of flags in row order. The comparison look uses one mark object per row and
 * the same item look another, so both are read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/items/ParameterComparison.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::items::ParameterCompareRow;
using game::items::ParameterComparisonPanel;
using testing_support::Child;

class ParameterComparisonMarkTest : public EngineTest {
protected:
    ParameterComparisonMarkTest() {
        panel = eng::GameObject::Create("Panel")->AddComponent<ParameterComparisonPanel>();
        // The order fixes the positions in the expected lists: 4 stands first and unmarked, 16, 18
        // and 19 follow, and 12 is last.
        for (std::int32_t type : {4, 16, 18, 19, 12}) {
            eng::GameObject* object = Child(panel->gameObject(), "Row");
            auto* row = object->AddComponent<ParameterCompareRow>();
            row->parameterType = type;
            row->nameText = Child(object, "Name")->AddComponent<eng::Text>();
            row->arrow = Child(object, "Arrow")->AddComponent<eng::Image>();
            row->newValueText = Child(object, "New")->AddComponent<eng::Text>();
            row->currentValueText = Child(object, "Now")->AddComponent<eng::Text>();
            row->extraMark = Child(object, "Extra")->AddComponent<eng::Text>();
            row->comparisonMark = Child(object, "Mark")->AddComponent<eng::Text>();
            panel->rows.emplace_back(row);
        }
    }

    // Whether each row's mark (the comparison mark or, for the equipped item, the extra mark) is shown.
    std::vector<bool> Marks(bool comparison) const {
        // Reads each mark object's own active flag, so the result has one entry per row whatever
        // the state of the row above it.
        std::vector<bool> shown;
        for (const auto& row : panel->rows)
            shown.push_back(comparison ? row->comparisonMark->gameObject()->activeSelf()
                                       : row->extraMark->gameObject()->activeSelf());
        return shown;
    }

    ParameterComparisonPanel* panel = nullptr;
};

TEST_F(ParameterComparisonMarkTest, BothLooksMarkTheKindsTheParameterRulesMark) {
    // Kinds 16, 18 and 19 are always marked; 12 only under the variant's rule, which the default rules leave
    // off.
    const std::vector<bool> expected{false, true, true, true, false};
    // The order of the two looks matters. The first leaves three comparison marks on, so the last
    // check shows that the second look switches them off again.
    panel->ShowComparisonLook();
    EXPECT_EQ(Marks(true), expected);
    panel->ShowSameItemLook();
    EXPECT_EQ(Marks(false), expected);
    EXPECT_EQ(Marks(true), (std::vector<bool>(5, false)))
        << "the equipped item's look hides comparison marks";
}

}  // namespace
