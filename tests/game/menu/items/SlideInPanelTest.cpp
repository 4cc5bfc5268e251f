/*
 * Checks a drop-down panel: its title button opens and closes it, its rows are copied from a
 * template and report a kind, and its frame takes its size from the content. The fixture connects
 * the parts before Init and hands over two callbacks that append to vectors, so tests compare the
 * whole history of toggles and choices. Resizing the frame and removing row objects are checked
 * only after engine frames have run.
 */
#include "game/menu/items/SlideInPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/items/SlideInOption.h"
#include "support/EngineTest.h"

namespace {

using game::items::SlideInOption;
using game::items::SlideInPanel;

// A drop-down with its title button and label, arrow, option list, frame and content, the owner's anchor
// and an option template (a button with its label), reporting its toggles and chosen kinds.
class SlideInPanelTest : public EngineTest {
protected:
    static eng::GameObject* Child(eng::GameObject* parent, const char* name) {
        eng::GameObject* part = eng::GameObject::CreateUI(name);
        part->transform()->SetParent(parent->transform(), false);
        return part;
    }
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("DropDown");
        panel = root->AddComponent<SlideInPanel>();
        panel->opener = Child(root, "Title")->AddComponent<eng::Button>();
        panel->openerLabel = Child(root, "TitleLabel")->AddComponent<eng::Text>();
        panel->arrow = Child(root, "Arrow");
        panel->listParent = Child(root, "List");
        // The cast depends on CreateUI giving the object a RectTransform; with another kind of
        // transform the field would be null.
        panel->frame = dynamic_cast<eng::RectTransform*>(Child(root, "Frame")->transform());
        panel->content = dynamic_cast<eng::RectTransform*>(Child(root, "Content")->transform());
        panel->blocker = Child(root, "Anchor");
        panel->animator = root->AddComponent<eng::Animator>();
        eng::GameObject* rowObject = Child(root, "Template");
        auto* row = rowObject->AddComponent<SlideInOption>();
        row->button = rowObject->AddComponent<eng::Button>();
        row->label = Child(rowObject, "Label")->AddComponent<eng::Text>();
        panel->optionTemplate = rowObject;
        panel->Init([this](bool open) { toggles.push_back(open); },
                    [this](std::int32_t kind) { chosen.push_back(kind); });
    }
    // True only when all three parts agree with the argument. A mixed state fails for both true
    // and false, so ShownParts(false) is not the opposite of ShownParts(true).
    bool ShownParts(bool shown) const {
        return panel->listParent->activeSelf() == shown &&
               panel->frame->gameObject()->activeSelf() == shown && panel->blocker->activeSelf() == shown;
    }
    // Maps angles above 180 to negative ones, so the closed arrow compares as -90 when the
    // rotation reads 270: 270 - 360 = -90.
    float ArrowAngle() const {
        const float z = panel->arrow->transform()->localRotation().eulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    // Kinds come in list order with duplicates kept, so a test can see which row was removed.
    std::vector<std::int32_t> Kinds() const {
        std::vector<std::int32_t> kinds;
        for (const auto& row : panel->options())
            kinds.push_back(row->kind);
        return kinds;
    }

    SlideInPanel* panel = nullptr;
    std::vector<bool> toggles;
    std::vector<std::int32_t> chosen;
};

TEST_F(SlideInPanelTest, TitleClicksOpenAndCloseAndAQuietResetLeavesTheNextClickToOpen) {
    EXPECT_FALSE(panel->shown());
    EXPECT_TRUE(ShownParts(false));
    EXPECT_NEAR(ArrowAngle(), -90.0f, 0.01f);
    EXPECT_TRUE(toggles.empty()) << "closing at set-up reports nothing";

    panel->opener->Click();
    EXPECT_TRUE(panel->shown());
    EXPECT_TRUE(ShownParts(true));
    EXPECT_NEAR(ArrowAngle(), 90.0f, 0.01f);
    EXPECT_EQ(panel->animator->triggerCount(), 1);
    panel->opener->Click();
    EXPECT_FALSE(panel->shown());
    EXPECT_TRUE(ShownParts(false));
    EXPECT_NEAR(ArrowAngle(), -90.0f, 0.01f);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    EXPECT_EQ(panel->animator->triggerCount(), 1) << "closing fires no trigger";

    // This click opens the panel and reports true. The reset then has to clear the open state too,
    // or the next click would close the panel and report false.
    panel->opener->Click();
    panel->ResetPosition();
    EXPECT_FALSE(panel->shown());
    EXPECT_EQ(toggles, (std::vector<bool>{true, false, true})) << "the reset closes without a report";
    panel->opener->Click();
    EXPECT_TRUE(panel->shown());
    EXPECT_EQ(toggles.back(), true);
}

TEST_F(SlideInPanelTest, RowsReportTheirKindAndRemovalTakesTheFirstRowOfAKind) {
    panel->AddOption(3, "Three");
    panel->AddOption(5, "Five");
    panel->AddOption(3, "Three again");
    ASSERT_EQ(Kinds(), (std::vector<std::int32_t>{3, 5, 3}));
    EXPECT_FALSE(panel->optionTemplate->activeSelf());
    EXPECT_EQ(panel->options()[1]->label->text(), "Five");
    EXPECT_EQ(panel->options()[1]->transform()->parent(), panel->listParent->transform());
    EXPECT_TRUE(panel->options()[1]->gameObject()->activeSelf());
    panel->opener->Click();
    panel->options()[1]->button->Click();
    EXPECT_EQ(chosen, std::vector<std::int32_t>{5});

    // Two rows have kind 3, so the later one is remembered by address. After the removal it must
    // be the row at index 1, which shows that the earlier one went.
    SlideInOption* second = panel->options()[2].get();
    // No row has kind 7, so the call leaves the list as it is.
    panel->RemoveOption(7);
    EXPECT_EQ(Kinds(), (std::vector<std::int32_t>{3, 5, 3}));
    panel->RemoveOption(3);
    EXPECT_EQ(Kinds(), (std::vector<std::int32_t>{5, 3}));
    EXPECT_EQ(panel->options()[1].get(), second);
    // The removed row leaves the option list at once, but its object is counted only after a
    // frame. Of three children two remain; the template is not among them, as it hangs under the
    // root.
    Frames(1);
    EXPECT_EQ(panel->listParent->transform()->childCount(), 2);

    // A row copied for another list is neither set up nor listed; the choice reaches no one without a
    // callback.
    SlideInOption* loose = panel->CreateOptionRow(panel->gameObject());
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(panel->options().size(), 2u);
    // The second Init replaces the callbacks and keeps the existing rows. With no choice callback
    // a row click must pass quietly, so chosen still holds only the earlier 5.
    panel->Init([](bool) {}, nullptr);
    panel->opener->Click();
    panel->options()[0]->button->Click();
    EXPECT_EQ(chosen, std::vector<std::int32_t>{5});
}

TEST_F(SlideInPanelTest, TheFrameFollowsTheContentSixUnitsLowerAndTheTitleCanHide) {
    panel->content->set_sizeDelta(eng::Vector2(120.0f, 200.0f));
    Frames(1);
    EXPECT_EQ(panel->frame->sizeDelta(), eng::Vector2(120.0f, 194.0f));
    // The height is 200 - 6 = 194. Two more frames must not change it, which shows that the 6 is
    // taken from the content each time and not from the frame's last size, which would give 188
    // next.
    Frames(2);
    EXPECT_EQ(panel->frame->sizeDelta(), eng::Vector2(120.0f, 194.0f));

    // The text is set before the title is hidden and read after it is shown again, so hiding must
    // not clear it.
    panel->SetLabel("Sort");
    panel->SetTitleVisible(false);
    EXPECT_FALSE(panel->openerLabel->gameObject()->activeSelf());
    panel->SetTitleVisible(true);
    EXPECT_EQ(panel->openerLabel->text(), "Sort");
    panel->SetOpenerInteractable(false);
    EXPECT_FALSE(panel->IsOpenerInteractable());
}

}  // namespace
