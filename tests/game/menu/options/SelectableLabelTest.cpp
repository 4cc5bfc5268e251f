/*
 * Drives one label through text, highlight, reset, click and missing parts, then reads the result
 * back from the text and root objects under it. The fixture wires the view by hand, so each test
 * starts with a label whose root and text both exist.
 */
#include "game/menu/options/SelectableLabel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/options/SelectableLabelView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::UiColorTable;
using game::options::SelectableLabel;
using game::options::SelectableLabelView;
using testing_support::Child;

// A label as its prefab lays it out: a root with the text beneath it.
class SelectableLabelTest : public EngineTest {
protected:
    SelectableLabelTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        label = root->AddComponent<SelectableLabel>();
        label->view = std::make_shared<SelectableLabelView>();
        label->view->root = Child(root, "Root");
        // The root has to be assigned first, because the text is created beneath whatever GetRoot
        // returns.
        label->view->text = Child(label->view->GetRoot(), "Text")->AddComponent<eng::Text>();
    }
    // Dereferences the view and its text, so call it only while both are set.
    eng::Text& Text() const { return *label->view->GetText(); }

    SelectableLabel* label = nullptr;
};

TEST_F(SelectableLabelTest, TheMarkColoursTheTextAndResetLeavesAnEmptyHiddenTextInTheNormalColour) {
    label->SetText("Fast");
    EXPECT_EQ(Text().text(), "Fast");
    label->SetHighlighted(true);
    EXPECT_EQ(Text().color(), UiColorTable::GetColor(UiColorTable::kHighlight));
    label->SetHighlighted(false);
    EXPECT_EQ(Text().color(), UiColorTable::GetColor(UiColorTable::kNormalText));

    // Highlighting the label and hiding its root first gives Reset two states to undo, so the
    // checks below can't pass on leftovers.
    label->SetHighlighted(true);
    label->view->GetRoot()->SetActive(false);
    label->Reset();
    EXPECT_EQ(Text().text(), "");
    EXPECT_FALSE(Text().gameObject()->activeSelf());
    EXPECT_TRUE(label->view->GetRoot()->activeSelf());
    EXPECT_EQ(Text().color(), UiColorTable::GetColor(UiColorTable::kNormalText));

    label->view->Clear();
    EXPECT_FALSE(label->view->GetRoot()->activeSelf());
    label->view->Show();
    EXPECT_TRUE(label->view->GetRoot()->activeSelf());
}

TEST_F(SelectableLabelTest, AClickReportsThePositionOnceAndNothingWithoutAnAction) {
    label->Click();  // no action yet
    std::vector<std::int32_t> reported;
    label->position = 3;
    label->clicked = [&reported](std::int32_t position) { reported.push_back(position); };
    label->Click();
    // The braces make a list holding the single value 3, not three zeros, so a second report would
    // fail the comparison.
    EXPECT_EQ(reported, std::vector<std::int32_t>{3});
}

TEST_F(SelectableLabelTest, ALabelWithoutAViewOrViewPartsIsLeftAlone) {
    auto* bare = eng::GameObject::CreateUI("Bare")->AddComponent<SelectableLabel>();
    bare->SetText("x");
    bare->SetHighlighted(true);
    bare->Reset();
    EXPECT_EQ(bare->view, nullptr);
    // With the root kept and only the text gone, both calls must get past the null text and leave
    // the root active.
    label->view->text = nullptr;
    label->SetHighlighted(true);
    label->Reset();
    EXPECT_TRUE(label->view->GetRoot()->activeSelf());
}

}  // namespace
