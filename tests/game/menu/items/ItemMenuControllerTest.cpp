/*
 * Drives the item page through its modes and checks the mode, sounds and command bar that each
 * step leaves behind. The first fixture has a page with two bare lists and no bar, so mode changes
 * and item decisions are tested by themselves. The second derives from it, adds a bar with two
 * tabs and an option list, and sets the page up again to join the two. Control enters through
 * ChangeMode, Show, a decided item, Back or the bar's callbacks, and a confirmed sort goes on to
 * the stored item order and the rows shown.
 */
#include "game/menu/items/ItemMenuController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/menu/items/EquipDetailPanel.h"
#include "game/menu/items/EquipmentRuleFixtures.h"
#include "game/menu/items/ItemCommandBar.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace {

using game::items::ItemCommandBar;
using game::items::ItemMenuController;

// Collects sound ids in place of playing them, so a test can compare the exact sequence of decide
// and refused sounds.
class ItemMenuControllerRecordingController : public ItemMenuController {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class ItemMenuControllerTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("ItemPage");
        page = root->AddComponent<ItemMenuControllerRecordingController>();
        page->canvasGroup = root->AddComponent<eng::CanvasGroup>();
        // The lists get no view, cursor or texts. They still hold row records, which is all the
        // page tests read, so the page must work with lists that draw nothing.
        page->itemList = popup_test::Child(root, "Items")->AddComponent<game::items::ItemListPanel>();
        page->keyItemList = popup_test::Child(root, "KeyItems")->AddComponent<game::items::ItemListPanel>();
        // The flag passed on is true when the page is hidden, not when it is shown.
        page->Setup([this](bool hidden) { visibility.push_back(hidden); });
    }
    ItemMenuControllerRecordingController* page = nullptr;
    std::vector<bool> visibility;
};

// With the memory on, modes 3 and 2 come back as they were left, but 5 falls back to the use list,
// mode 1. With the memory off, even 3 reopens as 1.
TEST_F(ItemMenuControllerTest, CursorMemoryReopensTheModeLeftExceptTheUseAndDetailModes) {
    struct Case {
        bool memory;
        std::int32_t left, reopened;
    };
    for (const Case& c : {Case{true, 3, 3}, Case{true, 2, 2}, Case{true, 5, 1}, Case{false, 3, 1}}) {
        game::ConfigManager::Instance().SetCursorMemoryOn(c.memory);
        page->ChangeMode(c.left);
        page->Show();
        EXPECT_EQ(page->mode(), c.reopened) << c.memory << " " << c.left;
    }
}

TEST_F(ItemMenuControllerTest, AUsableItemOpensTheUseModeWhichMemoryDoesNotReopen) {
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    // The party must really own the item: the page looks it up again when it is decided, and a
    // record alone is refused.
    game::PartyRules::AddItemById(1, 1);
    game::ItemRowRecord tonic;
    tonic.masterId = 1;
    tonic.kind = 1;
    page->OnItemDecided(tonic);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseOnMembers);
    EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kDecideSe});
    // The memory is on, so only the rule that this mode is never reopened can lead back to the use
    // list.
    page->Show();
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList);
}

// Hiding leaves the object active and works by position and alpha alone, so showing must restore
// both.
TEST_F(ItemMenuControllerTest, HidingMovesOffScreenAtAlphaZeroAndShowingComesBack) {
    page->SetVisible(false);
    EXPECT_EQ(page->transform()->localPosition(), (eng::Vector3{10000.0f, 10000.0f, 0.0f}));
    EXPECT_FLOAT_EQ(page->canvasGroup->alpha(), 0.0f);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    page->SetVisible(true);
    EXPECT_EQ(page->transform()->localPosition(), (eng::Vector3{}));
    EXPECT_FLOAT_EQ(page->canvasGroup->alpha(), 1.0f);
    // Exactly two entries: one for each change, and none from the set-up.
    EXPECT_EQ(visibility, (std::vector<bool>{true, false}));
}

TEST_F(ItemMenuControllerTest, BackReturnsToTheUseListFromArrangeAndDetailOnly) {
    for (std::int32_t mode : {1, 3})
        EXPECT_FALSE((page->ChangeMode(mode), page->Back())) << mode;
    for (std::int32_t mode : {2, 5}) {
        page->ChangeMode(mode);
        EXPECT_TRUE(page->Back()) << mode;
        EXPECT_EQ(page->mode(), 1);
    }
}

// The test adds nothing to the party, so the record stands for an entry that has outlived its
// item.
TEST_F(ItemMenuControllerTest, UsingAnItemNoLongerOwnedFallsBackToTheListWithTheRefusedSound) {
    game::ItemRowRecord gone;
    gone.masterId = 1;
    gone.kind = 1;
    page->OnItemDecided(gone);
    EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kRefusedSe});
    EXPECT_EQ(page->mode(), 1);
}

// The choice between first and second text belongs to the page as well as to the detail panel, so
// it survives closing and reopening.
TEST_F(ItemMenuControllerTest, EquipmentOpensItsDetailWhichKeepsItsTextFormWhenItCloses) {
    page->equipDetail =
        popup_test::Child(page->gameObject(), "Detail")->AddComponent<game::items::EquipDetailPanel>();
    game::ItemRowRecord sword;
    sword.masterId = 900;
    sword.kind = 2;
    sword.description = "Sharp";
    sword.extraText = "Forged of old";
    page->OnItemDecided(sword);
    EXPECT_EQ(page->mode(), ItemMenuController::kEquipmentDetail);
    EXPECT_TRUE(page->equipDetail->gameObject()->activeSelf());
    EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kDecideSe});

    // Back reads the panel's text form as it closes it, and the next decided item opens the panel
    // in that same form.
    page->equipDetail->ToggleText();
    EXPECT_TRUE(page->Back());
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList);
    EXPECT_FALSE(page->equipDetail->gameObject()->activeSelf());
    EXPECT_TRUE(page->showExtraText());
    page->OnItemDecided(sword);
    EXPECT_TRUE(page->equipDetail->showSecondText());

    // Without the detail rule a piece of equipment is refused.
    page->Back();
    // The rule is switched off after the detail was closed, so the refusal is tested from the use
    // list, where the page must stay.
    equipment_rules_test::InstallVariant()->equipmentDetail = false;
    // The earlier decide sounds are dropped so that the refused sound stands alone.
    page->played.clear();
    sword.kind = 3;
    page->OnItemDecided(sword);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList);
    EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kRefusedSe});
}

// The page with its command bar: the two tabs made in code and an opener button for the option list.
class ItemMenuBarTest : public ItemMenuControllerTest {
protected:
    void SetUp() override {
        ItemMenuControllerTest::SetUp();
        // The tab builder has to be registered before the page is set up below, as the bar gets
        // its tabs from the part maker.
        game::items::MenuPartMaker::Instance().Register(ItemCommandBar::kTabKey, [](eng::GameObject* root) {
            auto* tab = root->AddComponent<game::items::CommandTabButton>();
            tab->label = popup_test::Child(root, "Label")->AddComponent<eng::Text>();
            tab->button = root->AddComponent<eng::Button>();
            tab->cover = popup_test::Child(root, "Cover");
        });
        eng::GameObject* root = popup_test::Child(page->gameObject(), "Bar");
        bar = root->AddComponent<ItemCommandBar>();
        bar->tabParent = root;
        auto* list = popup_test::Child(root, "Options")->AddComponent<game::items::SlideInPanel>();
        list->opener = popup_test::Child(root, "Opener")->AddComponent<eng::Button>();
        list->openerLabel = popup_test::Child(root, "OpenerLabel")->AddComponent<eng::Text>();
        bar->optionList = list;
        page->commandBar = bar;
        // The base fixture ran the set-up when no bar existed, so it is run again to connect the
        // bar. Null takes the place of the visibility callback, which these tests do not use.
        page->Setup(nullptr);
    }
    // Results are in tab order: the first entry is the use list's tab, the second the key items'
    // tab.
    std::vector<bool> Highlighted() const {
        std::vector<bool> on;
        for (const auto& tab : bar->tabs())
            on.push_back(tab->highlighted());
        return on;
    }
    // Kept apart from the highlight because the two differ: with the key items open both tabs can
    // be pressed while one is highlighted.
    std::vector<bool> TabsInteractable() const {
        std::vector<bool> on;
        for (const auto& tab : bar->tabs())
            on.push_back(tab->button->interactable());
        return on;
    }

    ItemCommandBar* bar = nullptr;
};

TEST_F(ItemMenuBarTest, TabsSwitchModesAndTheBarFollowsTheMode) {
    ASSERT_EQ(bar->tabs().size(), 2u);
    // No item to sort: the option list stays shut in the use list.
    page->ChangeMode(ItemMenuController::kUseList);
    EXPECT_FALSE(bar->IsOptionListInteractable());
    EXPECT_EQ(Highlighted(), (std::vector<bool>{true, false}));
    game::PartyRules::AddItemById(1, 2);
    // The mode is the same as before, yet the change must still refresh the bar, or the option
    // list would stay shut after the first item arrives.
    page->ChangeMode(ItemMenuController::kUseList);
    EXPECT_TRUE(bar->IsOptionListInteractable());

    bar->SelectTab(bar->tabs()[1]->data());
    EXPECT_EQ(page->mode(), ItemMenuController::kKeyItems);
    EXPECT_FALSE(bar->IsOptionListInteractable());
    EXPECT_EQ(TabsInteractable(), (std::vector<bool>{true, true}));

    // Option 1 leads to arranging, which belongs to neither tab, so both highlights go out and the
    // opener takes the option's label.
    bar->OnOptionChosen(1);
    EXPECT_EQ(page->mode(), ItemMenuController::kArrange);
    EXPECT_EQ(Highlighted(), (std::vector<bool>{false, false}));
    EXPECT_EQ(bar->optionList->openerLabel->text(), ItemCommandBar::GetOptionLabel(1));
    EXPECT_TRUE(bar->IsOptionListInteractable());

    page->ChangeMode(ItemMenuController::kEquipmentDetail);
    EXPECT_EQ(TabsInteractable(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(bar->IsOptionListInteractable());
    // Two sounds, one for the tab and one for the option. The direct mode changes add none, so the
    // sound belongs to the player's choice and not to ChangeMode.
    EXPECT_EQ(page->played,
              (std::vector<std::int32_t>{ItemMenuController::kDecideSe, ItemMenuController::kDecideSe}));
}

TEST_F(ItemMenuBarTest, BackShutsAnOpenOptionListFirstAndTheConfirmationTakesBack) {
    game::PartyRules::AddItemById(1, 1);
    page->ChangeMode(ItemMenuController::kArrange);
    bar->optionList->opener->Click();
    ASSERT_TRUE(bar->IsOptionListOpen());
    // The open option list uses up the first press, so the page stays in the arrange mode.
    EXPECT_TRUE(page->Back());
    EXPECT_FALSE(bar->IsOptionListOpen());
    EXPECT_EQ(page->mode(), ItemMenuController::kArrange);
    EXPECT_FALSE(page->IsHandlingBack());
    // Option 5 is a sort that must be confirmed first, and while the question is open the page
    // reports that it handles the back press.
    bar->OnOptionChosen(5);
    EXPECT_TRUE(page->IsHandlingBack());
}

TEST_F(ItemMenuBarTest, AConfirmedSortStoresTheNewOrderAndShowsTheUseList) {
    game::PartyRules::AddItemById(1, 1);
    game::PartyRules::AddItemById(2, 5);
    game::PartyRules::AddItemById(3, 3);
    struct Case {
        std::int32_t option;
        std::vector<std::int32_t> order;
    };
    // By count, most first; by name (Clearwater, Herb Tonic, Mana Draught).
    for (const Case& c : {Case{5, {2, 3, 1}}, Case{3, {3, 1, 2}}}) {
        SCOPED_TRACE(c.option);
        page->ChangeMode(ItemMenuController::kArrange);
        page->played.clear();
        // Calls the confirmed callback directly, so the sort is tested without going through the
        // question.
        bar->optionConfirmed(c.option);
        EXPECT_EQ(page->mode(), ItemMenuController::kUseList);
        EXPECT_EQ(game::UserDataManager::Instance().GetTrackedIds(), c.order);
        std::vector<std::int32_t> shown;
        // The list must have been refilled after the sort was stored; otherwise it would still
        // show the rows in the former order.
        for (const auto& row : page->itemList->rows())
            shown.push_back(row.masterId);
        EXPECT_EQ(shown, c.order);
        EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kDecideSe});
    }
}

// The number is a mode, not a tab index: 3 picks the second tab. Switched on, that tab is
// highlighted and is the only one that can be pressed, though both are covered. Switched off, no
// tab is highlighted or can be pressed, and only the first stays covered.
TEST_F(ItemMenuBarTest, HighlightTabExLeavesOnlyTheChosenTabUsable) {
    struct Case {
        bool on;
        std::vector<bool> highlighted, covered, clickable;
    };
    for (const Case& c : {Case{true, {false, true}, {true, true}, {false, true}},
                          Case{false, {false, false}, {true, false}, {false, false}}}) {
        SCOPED_TRACE(c.on);
        bar->HighlightTabEx(3, c.on);
        std::vector<bool> covered;
        for (const auto& tab : bar->tabs())
            covered.push_back(tab->cover->activeSelf());
        EXPECT_EQ(Highlighted(), c.highlighted);
        EXPECT_EQ(covered, c.covered);
        EXPECT_EQ(TabsInteractable(), c.clickable);
    }
}

}  // namespace
