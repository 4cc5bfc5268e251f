/*
 * Plays the battle menu through scripted key presses, one frame at a time, and checks the state it
 * reaches and the orders it hands back. A test first fills the record tables, gives Ada her
 * commands and the ability list its entries, and only then opens the menu, because opening looks
 * the commands up afresh. Each tap confirms or cancels one stage: command, ability or item, then
 * target or input sequence. Finished orders arrive through the callback given to Open and gather
 * in a list, while the fixture logs the changes of state along the way. The derived item fixture
 * adds a stock, three more commands and a source of direction codes.
 */
#include "game/menu/lists/BattleCommandMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/EntryIconRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/menu/lists/BattleCommandWindow.h"
#include "game/menu/lists/BattleEntryListWindow.h"
#include "game/menu/lists/BattleItemWindow.h"
#include "game/menu/lists/BattleItemWindowView.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/BattleMenuParts.h"
#include "game/menu/lists/CommandHelpPanel.h"
#include "game/menu/lists/ItemRows.h"
#include "game/menu/lists/PageIndicator.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace {

using battle_menu_test::TestUnit;
using eng::KeyCode;
using game::lists::BattleCommandMenu;
using testing_support::Child;
using MenuUnits = BattleCommandMenu::UnitList;
using States = std::vector<std::int32_t>;

// Replaces the sound output with a list, which the tests clear before the step whose sounds they
// want to compare exactly.
class RecordingMenu : public BattleCommandMenu {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The whole key-driven battle menu as its prefab lays it out: status and group panels, the command window,
// the selector, the help strip and the ability list; one member (Ada) against two foes of one kind. The
// abilities: 1 a single foe (kind 6, scope 3), 2 the actor itself (kind 5), 3 an open target (kind 15), 4
// of kind 9. The menu's orders are kept in `submitted`, one list per submission.
class BattleCommandMenuTest : public battle_menu_test::BattleMenuFixture {
protected:
    BattleCommandMenuTest() {
        menu = battle_menu_test::MakeCommandMenu<RecordingMenu>(eng::GameObject::CreateUI("Battle"));
        // The row counts are set before Initialize runs. Four command rows are just enough for the
        // fullest case below, where a fourth command joins the three of the item fixture and is
        // chosen as row 3.
        menu->partyRowCount = 2;
        menu->groupRowCount = 2;
        menu->commandRowCount = 4;
        const eng::Coroutine load = menu->StartCoroutine(menu->Initialize());
        // Initialize is a coroutine, so it needs running frames to finish; the tests rely on the
        // windows it has made by then.
        EXPECT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 200));

        lists = std::make_shared<battle_menu_test::OwnLists>();
        game::ServiceHub::Instance().InstallProvider(lists);
        // Each pair is a column and its value. The target kind stands in int 18 and the scope in
        // int 7, whereas the kind 9 of ability 4 stands in int 4; apart from its id, that is its
        // only difference from ability 1.
        abilities.Add({{0, 1}, {4, 4}, {18, 6}, {7, 3}, {29, 1}});
        abilities.Add({{0, 2}, {4, 4}, {18, 5}, {7, 1}, {29, 1}});
        abilities.Add({{0, 3}, {4, 4}, {18, 15}, {7, 3}, {29, 1}});
        abilities.Add({{0, 4}, {4, 9}, {18, 6}, {7, 3}, {29, 1}});
        enemies.Add({{0, 1}}, {{0, "enemy.a"}});

        ada.SetId(1);
        ada.SetName("Ada");
        actor = std::make_unique<TestUnit>(0, 0, &ada);
        for (std::int32_t slot : {0, 1}) {
            foes.push_back(std::make_unique<TestUnit>(1, slot));
            // Both foes share one record, so only their slots, 0 and 1, tell them apart.
            foes.back()->record = enemies.Find(1);
        }
    }

    // Ada's next command on page 1: kind (int 4), item views (int 5), picks (int 6) and linked ability (int
    // 8).
    void Command(std::int32_t id, std::int32_t kind, std::int32_t ability, std::int32_t picks = 0,
                 std::int32_t views = 0) {
        commands.Add({{0, id}, {3, 1}, {4, kind}, {5, views}, {6, picks}, {8, ability}});
        // Only the id is kept. The record is looked up when the menu opens, since a later addition
        // parses the table again.
        held.push_back(id);
    }
    // The ability list offers these abilities.
    void Offer(const std::vector<std::int32_t>& ids) {
        // Replaces the former offer. The records are looked up here and now, so every ability has
        // to be in the table before this is called.
        lists->list.clear();
        for (std::int32_t id : ids)
            lists->list.push_back(
                std::make_shared<game::IdPairRecord>(abilities.Find(id), abilities.Find(id), 0));
    }
    void OpenMenu() {
        // Starts from an empty list, so opening the menu a second time in one test does not give
        // Ada each command twice.
        ada.LinkedRecords().clear();
        for (std::int32_t id : held)
            ada.LinkedRecords().push_back(commands.Find(id));
        const MenuUnits party{actor.get()};
        const MenuUnits enemyUnits{foes[0].get(), foes[1].get()};
        // The units are handed over before Open, which then receives only the actor, her party and
        // the callback for finished orders.
        menu->RefreshUnits(party, enemyUnits, enemyUnits);
        menu->Open(
            actor.get(), party,
            [this](const BattleCommandMenu::ActionList& list) { submitted.push_back(list); }, 0);
    }
    // The frame advances first and the menu ticks after it, so a key scripted for the next frame
    // is seen by that tick. A state is logged only when it differs from the one before, so waiting
    // adds nothing; the state before the first step is not logged.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            menu->Tick();
            if (states.empty() || states.back() != menu->CurrentState())
                states.push_back(menu->CurrentState());
        }
    }
    // Waits out the windows' input delays, then presses the key.
    void Tap(KeyCode key) {
        // At 60 frames a second the delay of 0.23 s lasts about 14 frames, so 20 are enough. The
        // key is then scripted for the following frame, and one more step plays it; a tap thus
        // takes 21 frames.
        Step(20);
        script->Tap(key, Next());
        Step();
    }
    // The command window's cursor onto the row.
    void Choose(std::int32_t row) { menu->commandWindow->SetCursorIndex(row); }

    RecordingMenu* menu = nullptr;
    std::shared_ptr<battle_menu_test::OwnLists> lists;
    battle_menu_test::Table<game::EnemyRecord> enemies;
    game::OwnedCharacter ada;
    std::unique_ptr<TestUnit> actor;
    std::vector<std::unique_ptr<TestUnit>> foes;
    // The ids of Ada's commands in the order they were added, which is also the order of the rows
    // that Choose counts from 0.
    std::vector<std::int32_t> held;
    // One entry per call of the callback; the orders of a command with several picks therefore
    // share one entry.
    std::vector<BattleCommandMenu::ActionList> submitted;
    // The changes of state as Step saw them, one after another without repeats.
    States states;
};

TEST_F(BattleCommandMenuTest, OpeningEntersTheCommandStateWithTheOpeningSoundAndTheGuideForThreeSeconds) {
    Command(10, 0, 1);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kIdle);
    EXPECT_NE(menu->abilityWindow(), nullptr);
    ASSERT_NE(menu->slotWindow(), nullptr);
    EXPECT_EQ(menu->slotWindow()->CurrentState(), 0) << "made, set up and closed";
    OpenMenu();
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kCommand);
    // Comparing the whole list shows that opening plays exactly one sound.
    EXPECT_EQ(menu->played, std::vector<std::int32_t>{14});
    EXPECT_TRUE(menu->guideEntry->gameObject()->activeSelf());

    // A second opening 1 s later shows the guide 3 s from then.
    Step(60);
    OpenMenu();
    // Now 210 frames, or 3.5 s, have passed since the first opening but only 2.5 s since the
    // second, so a guide still showing proves that the time was restarted.
    Step(150);
    EXPECT_TRUE(menu->guideEntry->gameObject()->activeSelf());
    // This makes 190 frames since the second opening, a little over the 3 s.
    Step(40);
    EXPECT_FALSE(menu->guideEntry->gameObject()->activeSelf());

    // Closing keeps the state; making it idle resets it.
    menu->Close();
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kCommand);
    menu->SetIdle();
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kIdle);
}

// The layout's parts: the ability and slot windows under their own parents inside the menu, the item
// window's shortcut rows in their panel (hidden until the list shows them) and the command window's page
// numbers.
TEST_F(BattleCommandMenuTest, TheLayoutsWindowsStandInTheMenuAndTheCommandWindowShowsItsPage) {
    Command(10, 0, 1);
    ASSERT_NE(menu->abilityWindow(), nullptr);
    ASSERT_NE(menu->slotWindow(), nullptr);
    EXPECT_EQ(menu->abilityWindow()->transform()->parent(), menu->abilityParent->transform());
    EXPECT_EQ(menu->slotWindow()->transform()->parent(), menu->slotParent->transform());
    EXPECT_TRUE(menu->abilityParent->transform()->IsChildOf(menu->transform()));
    EXPECT_TRUE(menu->slotParent->transform()->IsChildOf(menu->transform()));
    const auto& shortcuts = menu->itemWindow->shortcutRows();
    ASSERT_FALSE(shortcuts.empty());
    EXPECT_EQ(shortcuts[0]->transform()->parent(), menu->itemWindow->shortcutPanel->transform());
    EXPECT_FALSE(menu->itemWindow->shortcutPanel->activeSelf());

    OpenMenu();
    Step();
    const game::lists::PageIndicator* pages = menu->commandWindow->pageIndicator.get();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentText->text(), "1");
    // The total is 2 although the only command stands on page 1, so an empty second page is
    // counted too.
    EXPECT_EQ(pages->totalText->text(), "2");
}

TEST_F(BattleCommandMenuTest, ACommandOfAnyOtherKindPicksTargetsAndSubmitsOneOrderWithItsLinkedAbility) {
    Command(10, 0, 1);
    OpenMenu();
    Tap(KeyCode::Return);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kCommandTargets);
    // The command is remembered as soon as it is decided, before any target is confirmed.
    EXPECT_EQ(ada.GetCursorMemory().GetLastCommand(), 10);
    Tap(KeyCode::Return);
    ASSERT_EQ(submitted.size(), 1u);
    ASSERT_EQ(submitted[0].size(), 1u);
    const game::BattleAction& order = *submitted[0][0];
    EXPECT_EQ(order.actor, actor.get());
    // Two foes stand in the field, but the order takes just the one under the cursor, here the
    // first.
    EXPECT_EQ(order.targets, (MenuUnits{foes[0].get()}));
    EXPECT_EQ(order.sourceRecord, commands.Find(10));
    EXPECT_EQ(*order.commands, (game::BattleAction::CommandList{abilities.Find(1)}));
    EXPECT_EQ(order.targetType, 3) << "one enemy";
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kIdle);
}

TEST_F(BattleCommandMenuTest, CancellingTheTargetsReturnsToTheCommands) {
    Command(10, 0, 1);
    OpenMenu();
    Tap(KeyCode::Return);
    // Backspace is the cancel key throughout these tests; it goes back one stage and submits
    // nothing.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kCommand);
    EXPECT_TRUE(submitted.empty());
}

TEST_F(BattleCommandMenuTest, ATwoPickCommandGathersBothOrdersAndSubmitsThemInOneList) {
    // A command of kind 2 without a linked ability and without item views, which opens the ability
    // list and asks for two picks.
    Command(20, 2, 0, 2);
    Offer({1, 4});
    OpenMenu();
    Tap(KeyCode::Return);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kAbilityList);
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kAbilityList) << "one more pick";
    // The first finished order waits in the menu and is not handed to the owner until the second
    // pick is complete.
    EXPECT_EQ(menu->actions().size(), 1u);
    Tap(KeyCode::Return);
    // Cancelling the second targets goes back to the list with the first order kept.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kAbilityList);
    EXPECT_EQ(menu->actions().size(), 1u);
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    // In this log 1 is the command state, 4 the ability list, 5 its target choice and 0 idle. The
    // middle pair 5, 4 is the cancelled target choice, and the last 5, 0 is the second order
    // completing the list.
    EXPECT_EQ(states, (States{1, 4, 5, 4, 5, 4, 5, 0}));
    ASSERT_EQ(submitted.size(), 1u);
    ASSERT_EQ(submitted[0].size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(submitted[0][i]->sourceRecord, commands.Find(20));
        // The cancelled attempt leaves no gap in the count: the orders carry 1 and 2.
        EXPECT_EQ(submitted[0][i]->repeatCount, static_cast<std::int32_t>(i) + 1) << "the pick count so far";
        // Ability 4, which is of kind 9, is offered as well, but no key moves the list's cursor,
        // so both picks take ability 1.
        EXPECT_FALSE(submitted[0][i]->menuExtraFlagA) << "the first ability is not of kind 9";
    }
}

TEST_F(BattleCommandMenuTest, APickCountOfZeroCompletesAfterOnePickAndKindNineMarksTheOrder) {
    // A pick count of 0 is met by the first pick, so the three taps below (command, ability,
    // target) already submit the order.
    Command(20, 2, 0, 0);
    Offer({4});
    OpenMenu();
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    ASSERT_EQ(submitted.size(), 1u);
    ASSERT_EQ(submitted[0].size(), 1u);
    EXPECT_TRUE(submitted[0][0]->menuExtraFlagA);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kIdle);
}

TEST_F(BattleCommandMenuTest, CancellingTheAbilityListReturnsToTheCommandsAndForgetsTheGatheredOrders) {
    Command(20, 2, 0, 2);
    Offer({1});
    OpenMenu();
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    ASSERT_EQ(menu->actions().size(), 1u);
    // Cancelling the list itself drops the orders gathered so far, unlike cancelling a target
    // choice, which keeps them.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kCommand);
    EXPECT_TRUE(menu->actions().empty());
    EXPECT_TRUE(submitted.empty());
}

TEST_F(BattleCommandMenuTest, ALinkedAbilityCommandGivesImmediateOrdersForTheActorOrAnOpenTarget) {
    struct Case {
        std::int32_t ability;
        std::int32_t targetType;
    };
    // Commands of kind 1 have no target stage. Ability 2 names the actor and gives target type 6,
    // while ability 3 leaves the target open and gives type 7 with an empty target list.
    Command(30, 1, 2);
    Command(31, 1, 3);
    for (const Case& c : {Case{2, 6}, Case{3, 7}}) {
        // Emptied for each case, so that entry 0 is the order of the current one.
        submitted.clear();
        OpenMenu();
        Choose(c.ability == 2 ? 0 : 1);
        Tap(KeyCode::Return);
        ASSERT_EQ(submitted.size(), 1u) << "ability " << c.ability;
        const game::BattleAction& order = *submitted[0][0];
        EXPECT_EQ(order.targetType, c.targetType);
        EXPECT_EQ(order.repeatCount, 1);
        if (c.ability == 2)
            EXPECT_EQ(order.targets, (MenuUnits{actor.get()}));
        else
            EXPECT_TRUE(order.targets.empty());
        EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kCommand) << "the owner makes it idle";
        // Submitting such an order leaves the menu in the command state, so the test does the
        // owner's part before the next opening.
        menu->SetIdle();
    }
}

TEST_F(BattleCommandMenuTest, ACommandWhoseLinkedAbilityIsMissingIsRefusedAndTheMenuStays) {
    Command(40, 1, 99);  // a linked ability that does not exist
    Command(41, 0, 98);  // the same for a target command
    for (std::int32_t row : {0, 1}) {
        OpenMenu();
        // Drops the opening sound, leaving the refusal, sound 4, as the only entry after the tap.
        menu->played.clear();
        Choose(row);
        Tap(KeyCode::Return);
        EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kCommand) << "row " << row;
        EXPECT_EQ(menu->played, std::vector<std::int32_t>{4}) << "row " << row;
        menu->SetIdle();
    }
    EXPECT_TRUE(submitted.empty());
}

TEST_F(BattleCommandMenuTest, TheSubSelectionAndSpecialQueriesFollowTheState) {
    EXPECT_FALSE(menu->IsInSubSelection());
    Command(10, 0, 1);
    OpenMenu();
    // An open menu alone is no sub-selection; it becomes one when the target choice starts.
    EXPECT_FALSE(menu->IsInSubSelection());
    Tap(KeyCode::Return);
    EXPECT_TRUE(menu->IsInSubSelection()) << "state 6";
    EXPECT_FALSE(menu->IsInSpecialInput());
    EXPECT_FALSE(menu->IsInSpecialWindow());
}

// The item, equipment and input-sequence states: Ada's stock holds a Tonic (item 1, on one ally; flagged for
// commands without an ability, int 22, and for selection code 505, int 15); command 42
// opens the item views, command 43 too with ability 50 (a multi-pick item order, kind 505) and three picks;
// command 44 opens the ability list, where ability 60 asks for an input sequence (kind 602) and ability 61 is
// the fallback (kind 602, int 3 = 0).
class DirectionCodes final : public game::EntryIconRuleProvider {
public:
    // Reports the variant the configuration has at the moment of the call rather than one fixed
    // when the provider was made.
    std::int32_t VariantId() const override { return game::ConfigManager::GetVariantId(); }
    // Gives the same codes for every id. An untouched list is returned as an empty sequence, which
    // is a value, not as a missing result.
    std::optional<std::vector<std::int32_t>> GetIcons(std::int32_t) const override { return codes; }
    std::vector<std::int32_t> codes;
};

class BattleCommandMenuItemTest : public BattleCommandMenuTest {
protected:
    BattleCommandMenuItemTest() {
        // The tables are parsed again on every addition: both items' records first, then the items.
        for (std::int32_t id : {1, 2}) {
            contents.Add({{0, id}, {2, 1}, {3, id}});
            uses.Add({{0, id}, {3, 1}, {11, 1}, {15, 1}, {22, 1}});
        }
        // Made after both tables are complete, from the records found in them. The stock of 3 is
        // exactly what the three picks of command 43 use up.
        tonic = std::make_shared<game::OwnedItem>(contents.Find(1), uses.Find(1), 3);
        menu->SetStoredItems({tonic});
        abilities.Add({{0, 50}, {4, 505}, {18, 1}, {7, 1}, {29, 1}});
        abilities.Add({{0, 60}, {4, 602}, {3, 1}, {29, 1}});
        abilities.Add({{0, 61}, {4, 602}, {3, 0}, {29, 1}});
        // The arguments after the id are kind, linked ability, picks and item views. The three
        // commands take rows 0, 1 and 2 in this order, which is what the tests pass to Choose.
        Command(42, 2, 0, 1, 1);
        Command(43, 2, 50, 3, 1);
        Command(44, 2, 0, 1, 0);
        codes = std::make_shared<DirectionCodes>();
        game::ServiceHub::Instance().InstallProvider(codes);
        // Notes the start index of each marker update, so a test can follow the progress of the
        // sequence step by step; the second argument is ignored.
        menu->sequenceDisplay.showMarkers = [this](std::int32_t start, std::int32_t) {
            shown.push_back(start);
        };
    }

    battle_menu_test::Table<game::ContentRecord> contents;
    battle_menu_test::Table<game::ItemRecord> uses;
    std::shared_ptr<game::OwnedItem> tonic;
    std::shared_ptr<DirectionCodes> codes;
    std::vector<std::int32_t> shown;
};

TEST_F(BattleCommandMenuItemTest, AnItemIsPickedAndAimedAndOneItemOrderIsSubmitted) {
    // A used-up item is not offered.
    menu->SetStoredItems({std::make_shared<game::OwnedItem>(contents.Find(2), uses.Find(2), 0), tonic});
    OpenMenu();
    Tap(KeyCode::Return);
    ASSERT_EQ(menu->CurrentState(), BattleCommandMenu::kItemList);
    EXPECT_EQ(menu->itemWindow->CurrentState(), game::lists::BattleItemWindow::kMainList);
    // The item with a count of 0 came first in the stock, so the list is filtered by count and not
    // merely cut short.
    EXPECT_EQ(menu->itemWindow->entries(), (game::lists::BattleItemWindow::EntryList{tonic}));
    // The window's view holds the window's own parts; its two marks are hidden as the list is placed.
    const game::lists::BattleItemWindowView* view = menu->itemWindow->view.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->root.get(), menu->itemWindow->root.get());
    EXPECT_EQ(view->rowParent.get(), menu->itemWindow->rowParent.get());
    ASSERT_TRUE(view->markA && view->markB);
    EXPECT_FALSE(view->markA->gameObject()->activeSelf());
    EXPECT_FALSE(view->markB->gameObject()->activeSelf());
    // Entering the item list already stores view 0 under the command's id, before an item is
    // picked.
    EXPECT_EQ(ada.GetCursorMemory().SubWindows()[42], 0) << "the item view is remembered";
    Tap(KeyCode::Return);
    ASSERT_EQ(menu->CurrentState(), BattleCommandMenu::kItemTargets);
    Tap(KeyCode::Return);
    ASSERT_EQ(submitted.size(), 1u);
    ASSERT_EQ(submitted[0].size(), 1u);
    const game::BattleAction& order = *submitted[0][0];
    EXPECT_EQ(order.actor, actor.get());
    // Ada is the only member of the party, so the ally under the cursor is the actor herself.
    EXPECT_EQ(order.targets, (MenuUnits{actor.get()})) << "the Tonic aims at one ally";
    EXPECT_EQ(order.sourceRecord, commands.Find(42));
    ASSERT_NE(order.usedItems, nullptr);
    EXPECT_EQ(*order.usedItems, (game::BattleAction::ItemList{tonic}));
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kIdle);
    EXPECT_TRUE(menu->chosenItems().empty()) << "going idle forgets the picks";
}

TEST_F(BattleCommandMenuItemTest, AMultiPickItemOrderReservesEachPickUntilItIsSubmittedOrCancelled) {
    OpenMenu();
    // Row 1 is command 43. The first tap below opens the list and the next two pick the Tonic
    // twice, which leaves one of the three picks.
    Choose(1);
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kItemList) << "a third pick is due";
    EXPECT_EQ(tonic->GetPendingCount(), 2);
    Tap(KeyCode::Return);
    ASSERT_EQ(menu->CurrentState(), BattleCommandMenu::kItemTargets);
    EXPECT_EQ(tonic->GetPendingCount(), 3);
    // Cancelling the targets gives the picks back and starts the list again.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kItemList);
    // All three reservations are released at once, so the stock of 3 is free to be picked again
    // from the start.
    EXPECT_EQ(tonic->GetPendingCount(), 0);
    EXPECT_TRUE(menu->chosenItems().empty());
    // The list is already open here, so the four taps are three picks and one confirmation of the
    // target.
    for (int pick = 0; pick < 4; ++pick)
        Tap(KeyCode::Return);
    ASSERT_EQ(submitted.size(), 1u);
    ASSERT_NE(submitted[0][0]->usedItems, nullptr);
    EXPECT_EQ(submitted[0][0]->usedItems->size(), 3u);
    // The submitted order carries the three items itself, and the reservation ends with the
    // submission.
    EXPECT_EQ(tonic->GetPendingCount(), 0);
}

TEST_F(BattleCommandMenuItemTest, WithCursorMemoryTheItemCommandResumesInTheViewUsedMostRecently) {
    memoryOn = true;
    struct Case {
        std::int32_t remembered;
        std::int32_t state;
    };
    // View 0 comes last on purpose: it stays remembered, so the reopening after the loop enters
    // the item list, where the extra key is tried.
    for (const Case& c : {Case{1, BattleCommandMenu::kEquipSlots}, Case{2, BattleCommandMenu::kEquipChoice},
                          Case{0, BattleCommandMenu::kItemList}}) {
        OpenMenu();
        // The memory is written after the menu has opened and before the command is decided, so it
        // is read at the decision.
        ada.GetCursorMemory().SetSubWindow(42, c.remembered);
        Tap(KeyCode::Return);
        EXPECT_EQ(menu->CurrentState(), c.state) << "view " << c.remembered;
        EXPECT_EQ(ada.GetCursorMemory().SubWindows()[42], c.remembered);
        menu->SetIdle();
    }
    // The item list's extra key switches to the equipment slots, whose cancel returns to the commands.
    OpenMenu();
    Tap(KeyCode::Return);
    Tap(KeyCode::Tab);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kEquipSlots);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kCommand);
}

TEST_F(BattleCommandMenuItemTest,
       AnInputSequenceSubmitsTheAbilityWhenEnteredAndTheFallbackOnTheActorOtherwise) {
    codes->codes = {4, 4, 8};  // right, right, then a code only decide passes
    Offer({60});
    OpenMenu();
    // Row 2 is command 44. The first tap opens the ability list, and the second picks ability 60,
    // whose kind 602 leads to the sequence instead of a target choice.
    Choose(2);
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    ASSERT_EQ(menu->CurrentState(), BattleCommandMenu::kInputSequence);
    EXPECT_EQ(menu->sequence(), (std::vector<std::int32_t>{4, 4, 8}));
    // A wrong press starts again with sound 4; a right direction held down counts again after 0.23 s.
    menu->played.clear();
    Tap(KeyCode::A);
    EXPECT_EQ(menu->sequenceProgress(), 0);
    // The press counts in its first frame and the held key again about 14 frames later; a third
    // count would need about 28 frames, beyond the 17 stepped here.
    script->Hold(KeyCode::D, Next(), Next() + 16);
    Step(17);
    EXPECT_EQ(menu->sequenceProgress(), 2);
    EXPECT_EQ(menu->played, (std::vector<std::int32_t>{4, 2, 2}));
    // The markers are placed at 0 on entering, at 0 again after the wrong press, and at 1 and 2
    // for the two directions that counted.
    EXPECT_EQ(shown, (std::vector<std::int32_t>{0, 0, 1, 2}));
    // Both directions are in, so decide passes the final code 8 and ability 60 itself is
    // submitted.
    Tap(KeyCode::Return);
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(*submitted[0][0]->commands, (game::BattleAction::CommandList{abilities.Find(60)}));
    EXPECT_TRUE(submitted[0][0]->targets.empty());

    // Decide before the final code: the fallback, on the actor.
    OpenMenu();
    Choose(2);
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    // Only one of the two directions is entered this time, so the decide that follows comes too
    // early.
    Tap(KeyCode::D);
    Tap(KeyCode::Return);
    ASSERT_EQ(submitted.size(), 2u);
    const game::BattleAction& fallback = *submitted[1][0];
    // Ability 61 was never offered in the list; the menu finds it among the abilities themselves.
    EXPECT_EQ(*fallback.commands, (game::BattleAction::CommandList{abilities.Find(61)}));
    EXPECT_EQ(fallback.targets, (MenuUnits{actor.get()}));
    EXPECT_EQ(fallback.targetType, 6);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kIdle);
}

TEST_F(BattleCommandMenuItemTest, CancelInTheSequenceReturnsToTheAbilityListAndAnEmptySequenceOnlyFallsBack) {
    // The provider's codes are left empty, so there is nothing to enter and decide cannot complete
    // the sequence.
    Offer({60});
    OpenMenu();
    Choose(2);
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kAbilityList);
    // The cancel left the ability list open, so this tap enters the sequence again and the next
    // one decides it.
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(*submitted[0][0]->commands, (game::BattleAction::CommandList{abilities.Find(61)}));
}

TEST_F(BattleCommandMenuItemTest, AMultiPickItemOrderWithoutAPickCountCompletesAfterOnePick) {
    // Joins the three commands of the fixture as row 3, with the item order of command 43 but a
    // pick count of 0.
    Command(45, 2, 50, 0, 1);
    OpenMenu();
    Choose(3);
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kItemTargets);
    // The pick stays reserved while the target is being chosen.
    EXPECT_EQ(tonic->GetPendingCount(), 1);
}

// Runs on the base fixture, because the item fixture would supply ability 61 as a fallback.
// Ability 70 has int 3 = 1 and so cannot be its own fallback.
TEST_F(BattleCommandMenuTest, AWrongSequenceWithoutAnyFallbackAbilityIsRefusedAndTheMenuStays) {
    abilities.Add({{0, 70}, {4, 602}, {3, 1}, {29, 1}});
    Command(20, 2, 0, 1, 0);
    Offer({70});
    OpenMenu();
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    ASSERT_EQ(menu->CurrentState(), BattleCommandMenu::kInputSequence);
    menu->played.clear();
    Tap(KeyCode::Return);
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(menu->played, std::vector<std::int32_t>{4});
    // With nothing to submit, the refused decide leaves the sequence open instead of going idle.
    EXPECT_EQ(menu->CurrentState(), BattleCommandMenu::kInputSequence);
}

}  // namespace
