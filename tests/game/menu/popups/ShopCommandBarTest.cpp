/*
 * Drives the shop's command bar through its public calls and reads back captions, selection,
 * covers and lit guide parts. The fixture builds the bar, its buttons and its guide panels by
 * hand, and Setup then writes the captions and makes the first selection, so each test starts with
 * it. Commands from the handler and sounds from the bar share one log, which lets a single vector
 * show which came first.
 */
#include "game/menu/popups/ShopCommandBar.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/PartsPanelView.h"
#include "game/menu/popups/ShopCommandButton.h"
#include "game/menu/popups/ShopCommandButtonView.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::ShopCommandButton;
using game::UiColorTable;
using game::items::PartsPanel;
using game::items::PartsPanelView;
using testing_support::Child;

// The bar under test with its sound output replaced. The log must be set before a sound can play,
// because PlaySe writes through the pointer; the vector itself belongs to the fixture.
class RecordingBar : public game::ShopCommandBar {
public:
    std::vector<std::int32_t>* log = nullptr;

protected:
    // Sounds go to the same log as the commands, as negative numbers.
    void PlaySe(std::int32_t id) override { log->push_back(-id); }
};

// A bar of the four commands in screen order over their views, and its three guide panels.
class ShopCommandBarTest : public EngineTest {
protected:
    ShopCommandBarTest() {
        // The texts are in the table before any Setup, and the first test compares the captions
        // with these four.
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent(game::MessageKeys::At(183), "Buy");
        messages->AddIfAbsent(game::MessageKeys::At(184), "Sell");
        messages->AddIfAbsent("shop.command.equipment", "Equipment");
        messages->AddIfAbsent("shop.command.leave", "Leave");
        eng::GameObject* root = eng::GameObject::CreateUI("Bar");
        bar = root->AddComponent<RecordingBar>();
        bar->log = &log;
        // Commands count from 1 and bar->buttons from 0, so command 2 is Button(1). That is why a
        // click on Button(1) logs 2.
        for (std::int32_t command = 1; command <= 4; ++command) {
            eng::GameObject* object = Child(root, "Command");
            auto* view = object->AddComponent<game::ShopCommandButtonView>();
            view->graphic = object->AddComponent<eng::Image>();
            // Cover and label are children of their own, so each can be shown or hidden while the
            // button's object stays active.
            view->cover = Child(object, "Cover");
            view->label = Child(object, "Label")->AddComponent<eng::Text>();
            view->button = object->AddComponent<eng::Button>();
            auto* button = object->AddComponent<ShopCommandButton>();
            button->view = view;
            button->command = command;
            bar->buttons.emplace_back(button);
        }
        for (int i = 0; i < 3; ++i) {
            auto* panel = Child(root, "Guide")->AddComponent<PartsPanel>();
            // Parts() reads every slot through the view, so a panel needs its whole tree before a
            // test looks at it.
            panel->view = PartsPanelView::BuildTree(panel->gameObject());
            bar->guidePanels.emplace_back(panel);
        }
    }
    ShopCommandButton& Button(std::size_t index) const { return *bar->buttons[index]; }
    bool CoverShown(std::size_t index) const { return Button(index).view->cover->activeSelf(); }
    // Which of the thirteen parts of each panel show, as one text per panel.
    std::vector<std::string> Parts() const {
        std::vector<std::string> shown;
        for (const auto& panel : bar->guidePanels) {
            std::string parts;
            // The upper bound is inclusive, which gives the thirteen characters the tests compare
            // with. activeSelf reads a part's own flag: a part switched on beneath a hidden parent
            // still counts as '1'.
            for (std::size_t slot = PartsPanelView::kRoot; slot <= PartsPanelView::kPartCount; ++slot)
                parts += panel->view->Part(slot)->activeSelf() ? '1' : '0';
            shown.push_back(parts);
        }
        return shown;
    }

    std::vector<std::int32_t> log;
    RecordingBar* bar = nullptr;
};

TEST_F(ShopCommandBarTest, SetupWritesTheCaptionsAndSelectsTheFirstCommand) {
    bar->Setup([this](std::int32_t command) { log.push_back(command); });
    const std::vector<std::string> expected{"Buy", "Sell", "Equipment", "Leave"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Button(i).view->label->text(), expected[i]);
        EXPECT_TRUE(Button(i).view->label->gameObject()->activeSelf());
        // No SetMode call has been made here: Setup alone selects index 0 and covers the other
        // three.
        EXPECT_EQ(Button(i).IsSelected(), i == 0);
        EXPECT_EQ(CoverShown(i), i != 0);
    }
    EXPECT_EQ(Button(0).view->graphic->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    EXPECT_EQ(Button(1).view->graphic->color(), UiColorTable::GetColor(UiColorTable::kDimmed));
    // The first selection is silent: it neither runs the handler nor plays a sound.
    EXPECT_TRUE(log.empty());
}

TEST_F(ShopCommandBarTest, AClickSelectsItsCommandRunsTheHandlerAndThenPlaysTheConfirmSound) {
    bar->Setup([this](std::int32_t command) { log.push_back(command); });
    Button(1).view->button->onClick.Invoke();
    // The handler pushes 2 first, then the bar's sound 2 arrives as -2. A sound played before the
    // command would give {-2, 2}.
    EXPECT_EQ(log, (std::vector<std::int32_t>{2, -2}));
    EXPECT_TRUE(Button(1).IsSelected());
    EXPECT_FALSE(Button(0).IsSelected());
    EXPECT_FALSE(CoverShown(1));
    EXPECT_TRUE(CoverShown(0));
}

TEST_F(ShopCommandBarTest, EachPositionLightsItsOwnGuidePartsAndAnUnknownCommandUnselectsEvery) {
    // An empty handler is accepted; this test changes the mode directly and clicks nothing.
    bar->Setup(nullptr);
    const std::vector<std::string> position0 = Parts();
    // SetMode takes a command, so 2 lights the parts of position 1 and 3 those of position 2.
    bar->SetMode(2);
    const std::vector<std::string> position1 = Parts();
    bar->SetMode(3);
    const std::vector<std::string> position2 = Parts();
    // Each position leaves one panel wholly hidden: panel 0, then 1, then 2.
    EXPECT_EQ(position0[0], std::string(13, '0'));
    EXPECT_EQ(position1[1], std::string(13, '0'));
    EXPECT_EQ(position2[2], std::string(13, '0'));
    EXPECT_NE(position0, position1);
    EXPECT_NE(position1, position2);

    // No button carries command 9, so each one loses its selection and is covered, while the guide
    // falls back to the parts of position 0.
    bar->SetMode(9);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(Button(i).IsSelected());
        EXPECT_TRUE(CoverShown(i));
    }
    EXPECT_EQ(Parts(), position0);
    // ShowPartsFor takes a position, not a command. One past the known positions darkens all three
    // panels and throws nothing.
    bar->ShowPartsFor(5);
    EXPECT_EQ(Parts(), std::vector<std::string>(3, std::string(13, '0')));
}

TEST_F(ShopCommandBarTest, ShopsOfTypesOneAndEightHideTheEquipmentCommandWhichKeepsItsPlace) {
    bar->Setup(nullptr);
    bar->SetMode(3);
    const std::vector<std::string> equipmentParts = Parts();
    // Type 2 comes last so that the loop also proves the equipment button returns after being
    // hidden. For index 2 the expected flag is false with types 1 and 8, and true with type 2.
    for (const std::int32_t type : {1, 8, 2}) {
        bar->SetShopType(type);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Button(i).gameObject()->activeSelf(), i != 2 || type == 2) << "type " << type;
    }
    // With the button hidden again, command 3 must still select index 2 and light the same parts:
    // hiding does not renumber the commands.
    bar->SetShopType(8);
    bar->SetMode(3);
    EXPECT_EQ(Parts(), equipmentParts);
    EXPECT_TRUE(Button(2).IsSelected());
}

TEST_F(ShopCommandBarTest, AnEmptyCaptionLeavesTheLabelAndTooFewGuidePanelsAreAnIndexError) {
    Button(0).command = 7;
    bar->Setup(nullptr);
    // The label was empty to begin with, so this alone does not tell an untouched label from a
    // cleared one. The "kept" text below does: RefreshLabel with no caption writes nothing.
    EXPECT_EQ(Button(0).view->label->text(), "");
    Button(0).view->label->set_text("kept");
    Button(0).RefreshLabel();
    EXPECT_EQ(Button(0).view->label->text(), "kept");

    // Two panels remain, at indexes 0 and 1. Positions 0 and 1 need the third and throw, while
    // position 2, which leaves panel 2 dark, gets by without it.
    bar->guidePanels.pop_back();
    EXPECT_THROW(bar->ShowPartsFor(0), eng::IndexOutOfRangeException);
    EXPECT_THROW(bar->ShowPartsFor(1), eng::IndexOutOfRangeException);
    EXPECT_NO_THROW(bar->ShowPartsFor(2));
}

}  // namespace
