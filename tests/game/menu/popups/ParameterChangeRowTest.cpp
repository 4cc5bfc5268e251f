/*
 * Builds one parameter row over a hand-wired view and checks which labels it shows, with what
 * text, colour and arrow angle. Set takes the values before and after and chooses between the look
 * of a rise and the plain look, while SetMode switches between the values and their placeholder.
 * The row keeps its state in the view's widgets, so the tests call it several times in a row to
 * see that a later call undoes an earlier one.
 */
#include "game/menu/popups/ParameterChangeRow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/popups/ParameterChangeView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::UiColorTable;
using testing_support::Child;

// Reads the object's own flag, so a hidden parent does not count here.
bool Shown(const eng::Component* part) {
    return part->gameObject()->activeSelf();
}

// A row over every label of its view, as the prefab lays them out.
class ParameterChangeRowTest : public EngineTest {
protected:
    ParameterChangeRowTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        view = root->AddComponent<game::ParameterChangeView>();
        // The labels are filled through pointers to the view's fields, so a label added to the
        // view must be added to this list too.
        for (auto* label : {&view->nameLabel, &view->markLabel, &view->oldValueLabel, &view->newValueLabel,
                            &view->extraLabel1, &view->extraLabel2})
            *label = Child(root, "Label")->AddComponent<eng::Text>();
        view->riseIndicator = Child(root, "Arrow")->AddComponent<eng::Image>();
        row = root->AddComponent<game::ParameterChangeRow>();
        row->kind = 4;
        row->view = view;
        // Reset comes last because the row needs its kind and a complete view by then.
        row->Reset();
    }
    float ArrowDegrees() const { return view->riseIndicator->transform()->localRotation().eulerAngles().z; }

    game::ParameterChangeView* view = nullptr;
    game::ParameterChangeRow* row = nullptr;
};

TEST_F(ParameterChangeRowTest, ARiseShowsTheNewValueAndTheArrowTurnedUpInTheIncreaseColour) {
    row->Clear();  // a rise shows the after value and the arrow itself, even after they were hidden
    row->Set(10, 12);
    EXPECT_EQ(view->oldValueLabel->text(), "10");
    EXPECT_EQ(view->newValueLabel->text(), "12");
    EXPECT_TRUE(Shown(view->newValueLabel.get()));
    EXPECT_TRUE(Shown(view->riseIndicator.get()));
    EXPECT_EQ(view->newValueLabel->color(), UiColorTable::GetColor(UiColorTable::kIncrease));
    EXPECT_EQ(view->riseIndicator->color(), UiColorTable::GetColor(UiColorTable::kIncrease));
    // The arrow image is turned by 45 degrees about z for a rise and goes back to 0 otherwise.
    EXPECT_NEAR(ArrowDegrees(), 45.0f, 0.01f);
}

TEST_F(ParameterChangeRowTest, AnEqualOrLowerValueShowsOnlyTheOldValueInTheNormalColour) {
    for (const auto& [before, after] : {std::pair{12, 12}, std::pair{12, 10}}) {
        SCOPED_TRACE(std::to_string(before) + " to " + std::to_string(after));
        // A rise first puts the row into the coloured, turned state. Without it the checks below
        // could pass on a row that Set had never changed.
        row->Set(10, 12);
        row->Set(before, after);
        EXPECT_TRUE(Shown(view->oldValueLabel.get()));
        EXPECT_FALSE(Shown(view->newValueLabel.get()));
        EXPECT_FALSE(Shown(view->riseIndicator.get()));
        EXPECT_EQ(view->newValueLabel->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
        EXPECT_NEAR(ArrowDegrees(), 0.0f, 0.01f);
    }
}

TEST_F(ParameterChangeRowTest, TheModeSwapsTheValuesForThePlaceholderAndShowsTheMarkerWhenMarked) {
    // The second argument is true in both calls, so the differences come from the first: with
    // false extraLabel1 replaces the old value and extraLabel2 stays hidden, with true it is the
    // other way round.
    row->SetMode(false, true);
    EXPECT_FALSE(Shown(view->oldValueLabel.get()));
    EXPECT_TRUE(Shown(view->extraLabel1.get()));
    EXPECT_FALSE(Shown(view->extraLabel2.get()));
    row->SetMode(true, true);
    EXPECT_TRUE(Shown(view->markLabel.get()));
    EXPECT_FALSE(Shown(view->extraLabel1.get()));
    EXPECT_TRUE(Shown(view->extraLabel2.get()));
    EXPECT_EQ(view->nameLabel->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

}  // namespace
