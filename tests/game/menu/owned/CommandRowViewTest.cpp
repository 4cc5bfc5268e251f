/*
 * Checks how a command row turns its selected and enabled flags into a label colour, and how the
 * list's layout shows and hides its parts. SetData gives the row its entry and starts it
 * unselected and enabled; SetSelected and SetEnabled then recolour the label, with disabled taking
 * precedence over selected. Reset hides a row, whereas on the layout it shows the groups and hides
 * the frame and window.
 */
#include "game/menu/owned/CommandRowView.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "support/EngineTest.h"

namespace {

using game::UiColorTable;
using game::owned::CommandEntry;
using game::owned::CommandRowView;

// Parents the new object through its transform, so it belongs to the row or layout under test.
eng::GameObject* RowChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform());
    return child;
}

class CommandRowViewTest : public EngineTest {
protected:
    // The label and both anchors are assigned before SetData, which writes the text and the colour
    // and makes the parts visible.
    void SetUp() override {
        EngineTest::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        row = root->AddComponent<CommandRowView>();
        row->anchorA = RowChild(root, "A");
        row->anchorB = RowChild(root, "B");
        row->label = RowChild(root, "Label")->AddComponent<eng::Text>();
        row->SetData(std::make_shared<CommandEntry>(CommandEntry{1, "Use"}));
    }
    eng::Color Colour() const { return row->label->color(); }
    static eng::Color Entry(std::int32_t entry) { return UiColorTable::GetColor(entry); }

    CommandRowView* row = nullptr;
};

TEST_F(CommandRowViewTest, TheLabelColourFollowsTheFlagsThroughEachChange) {
    EXPECT_EQ(row->label->text(), "Use");
    EXPECT_TRUE(row->anchorA->activeSelf() && row->anchorB->activeSelf());
    // One change and the flags and colour expected after it. The apply member is a plain function
    // pointer, so the lambdas below cannot capture anything and get the row as an argument.
    struct Step {
        const char* what;
        void (*apply)(CommandRowView&);
        bool selected;
        bool enabled;
        std::int32_t colour;
    };
    // The steps build on each other and cannot be reordered. Selecting a disabled row keeps it
    // grey, and enabling it then brings out the highlight. ApplyColor(false) repaints the label
    // but leaves the selected flag true, so the next SetSelected(true) finds no change and the
    // normal colour stays. It takes an unselect and a select to get the highlight back.
    const Step steps[] = {
        {"disable", [](CommandRowView& r) { r.SetEnabled(false); }, false, false, UiColorTable::kDimmed},
        {"select while disabled keeps grey", [](CommandRowView& r) { r.SetSelected(true); }, true, false,
         UiColorTable::kDimmed},
        {"enable shows the selection", [](CommandRowView& r) { r.SetEnabled(true); }, true, true,
         UiColorTable::kHighlight},
        {"apply colour behind its back", [](CommandRowView& r) { r.ApplyColor(false); }, true, true,
         UiColorTable::kNormalText},
        {"the same flag changes nothing", [](CommandRowView& r) { r.SetSelected(true); }, true, true,
         UiColorTable::kNormalText},
        {"unselect", [](CommandRowView& r) { r.SetSelected(false); }, false, true, UiColorTable::kNormalText},
        {"select", [](CommandRowView& r) { r.SetSelected(true); }, true, true, UiColorTable::kHighlight},
        {"disable again", [](CommandRowView& r) { r.SetEnabled(false); }, true, false, UiColorTable::kDimmed},
        {"new data",
         [](CommandRowView& r) {
             // The row is selected and disabled when this entry arrives. Both flags must return to
             // their starting values, or the new command would inherit the state of the old one.
             r.SetData(std::make_shared<CommandEntry>(CommandEntry{3, "Key"}));
         },
         false, true, UiColorTable::kNormalText},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Applied to the same row throughout, so a failing step can also upset those after it; the
        // trace names the step.
        step.apply(*row);
        EXPECT_EQ(row->selected(), step.selected);
        EXPECT_EQ(row->isEnabled(), step.enabled);
        EXPECT_EQ(Colour(), Entry(step.colour));
    }
    EXPECT_EQ(row->label->text(), "Key");
    EXPECT_EQ(row->entry()->id, 3);
}

TEST_F(CommandRowViewTest, ResetHidesEverythingAndSetDataRefusesNoEntry) {
    // Reset clears the text as well as hiding the parts, so no old caption is left in the label.
    row->Reset();
    EXPECT_FALSE(row->anchorA->activeSelf());
    EXPECT_FALSE(row->label->gameObject()->activeSelf());
    EXPECT_EQ(row->label->text(), "");
    // A missing entry is refused with an exception instead of being taken as an empty row.
    EXPECT_THROW(row->SetData(nullptr), std::invalid_argument);
}

TEST_F(CommandRowViewTest, TheLayoutShowsItsGroupsAndKeepsWindowAndFrameHiddenOnReset) {
    eng::GameObject* root = eng::GameObject::CreateUI("Layout");
    auto* layout = root->AddComponent<game::owned::CommandListLayout>();
    layout->mainGroup = RowChild(root, "Main");
    layout->command2Group = RowChild(root, "Command2");
    layout->subListGroup = RowChild(root, "Sub");
    layout->subListFrame = RowChild(root, "Frame");
    // The window is held as an Image component, so its visibility is read through its game object,
    // unlike the other four parts.
    layout->subListWindow = RowChild(root, "Window")->AddComponent<eng::Image>();
    layout->Reset();
    EXPECT_TRUE(layout->mainGroup->activeSelf());
    EXPECT_TRUE(layout->command2Group->activeSelf());
    EXPECT_TRUE(layout->subListGroup->activeSelf());
    EXPECT_FALSE(layout->subListFrame->activeSelf());
    EXPECT_FALSE(layout->subListWindow->gameObject()->activeSelf());
    // The window and the frame were hidden by Reset. Showing them first gives HideAll all five
    // parts to hide, so the loop below cannot pass on the earlier state alone.
    layout->SetWindowVisible(true);
    layout->SetFrameVisible(true);
    EXPECT_TRUE(layout->subListWindow->gameObject()->activeSelf());
    layout->HideAll();
    for (eng::GameObject* part :
         {layout->mainGroup.get(), layout->command2Group.get(), layout->subListGroup.get(),
          layout->subListFrame.get(), layout->subListWindow->gameObject()})
        EXPECT_FALSE(part->activeSelf());
}

}  // namespace
