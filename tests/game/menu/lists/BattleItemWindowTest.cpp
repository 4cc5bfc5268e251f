/*
 * Checks the battle menu window that offers owned items in a main, a shortcut and a single list.
 * The first fixture builds the window and its records by hand: after Create has run the creation
 * routine, SetEntries hands over the items, Open fills the rows and places the cursor, and Tick
 * acts on the scripted keys and calls back with the chosen entry. Results are collected in
 * `chosen`, two counters and the recorded sounds. The second fixture loads condition tables from
 * text, because some rules look up condition groups there.
 */
#include "game/menu/lists/BattleItemWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/menu/lists/BattleItemWindowView.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/ItemRows.h"
#include "game/state/owned/OwnedItem.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using battle_menu_test::Table;
using battle_menu_test::TestUnit;
using game::lists::BattleItemRow;
using game::lists::BattleItemWindow;
using game::lists::IconLabelRow;
using testing_support::Child;
using Entry = BattleItemWindow::Entry;
using eng::KeyCode;
using Sounds = std::vector<std::int32_t>;

// Keeps the played sound ids in order. In these tests 2 goes with an accepted move, decide or
// extra action, 4 with a refusal and 902 with cancelling.
class RecordingItemWindow : public BattleItemWindow {
public:
    Sounds played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

game::IconLabelView* MakeIconLabel(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = Child(parent, name);
    auto* view = object->AddComponent<game::IconLabelView>();
    view->label = Child(object, "Text")->AddComponent<eng::Text>();
    view->icon = Child(object, "Icon")->AddComponent<eng::Image>();
    return view;
}

eng::GameObject* MakeItemRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "ItemRow");
    auto* row = object->AddComponent<BattleItemRow>();
    auto* view = object->AddComponent<game::lists::BattleItemRowView>();
    view->root = Child(object, "Root");
    view->nameLabel = MakeIconLabel(object, "Name");
    view->countText = Child(object, "Count")->AddComponent<eng::Text>();
    row->view = view;
    return object;
}

eng::GameObject* MakeShortcutRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Shortcut");
    auto* row = object->AddComponent<IconLabelRow>();
    auto* view = object->AddComponent<game::lists::IconLabelRowView>();
    view->iconLabel = MakeIconLabel(object, "IconLabel");
    view->label = Child(object, "Label")->AddComponent<eng::Text>();
    view->subLabel = Child(object, "Sub")->AddComponent<eng::Text>();
    row->view = view;
    return object;
}

// Counts rows by their own active flag. A row under a hidden panel still counts if it was left
// active, so the result tells what the window did to the rows and not what is visible on screen.
std::size_t ShownRows(const std::vector<eng::Ref<BattleItemRow>>& rows) {
    std::size_t shown = 0;
    for (const auto& row : rows)
        if (row && row->gameObject()->activeSelf())
            ++shown;
    return shown;
}

// The window with its plain parts for Ada (a party unit); items 1-60 (kind 1) with a use record each;
// command 10 has no linked ability, command 11 links ability 7 (kind 623, the wide layout), command 12
// links ability 8 (kind 4).
class BattleItemWindowTest : public battle_menu_test::BattleMenuFixture {
protected:
    // The row makers are set here, but no row is made yet. Tests that need the pools call Create
    // themselves, which lets one test watch the creation frame by frame.
    BattleItemWindowTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("ItemWindow");
        window = object->AddComponent<RecordingItemWindow>();
        window->root = Child(object, "Root");
        window->listScroll = Child(object, "List");
        window->rowParent = Child(object, "Rows");
        window->shortcutPanel = Child(object, "Shortcuts");
        window->wideListHolder = Child(object, "Wide");
        window->cursorParent = Child(object, "Cursor");
        window->emptyLabel = Child(object, "Empty");
        window->rowMaker = MakeItemRow;
        window->shortcutRowMaker = MakeShortcutRow;
        for (std::int32_t id = 1; id <= 60; ++id) {
            contents.Add({{0, id}, {2, 1}, {3, 1}});
            uses.Add({{0, id}});
        }
        commands.Add({{0, 10}, {4, 2}});
        commands.Add({{0, 11}, {4, 2}, {8, 7}});
        commands.Add({{0, 12}, {4, 2}, {8, 8}});
        abilities.Add({{0, 7}, {4, 623}});
        abilities.Add({{0, 8}, {4, 4}});
        ada.SetId(1);
        actor = std::make_unique<TestUnit>(0, 0, &ada);
    }

    // Runs the creation to its end and gives the frames it took.
    int Create() {
        const eng::Coroutine routine = window->StartCoroutine(window->Initialize());
        int frames = 0;
        while (!routine.IsFinished() && frames < 200) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // Makes a new object on each call, so comparing entries by pointer tells whether the window
    // handed back the very entry it was given.
    Entry Item(std::int32_t id, std::int32_t count) const {
        return std::make_shared<game::OwnedItem>(contents.Find(id), uses.Find(id), count);
    }
    // Index i holds item i + 1 with three copies, which is why a pending count of 3 in the tests
    // means that no copy is free.
    std::vector<Entry> Items(std::int32_t count) const {
        std::vector<Entry> list;
        for (std::int32_t id = 1; id <= count; ++id)
            list.push_back(Item(id, 3));
        return list;
    }
    // SetEntries comes first because Open builds the rows from the entries set by then. Without
    // the extra callback the window has no extra action and no way up to the shortcut list. The
    // explicit Callback lets the conditional compile, since a lambda and nullptr have no common
    // type.
    void Open(std::int32_t command, std::vector<Entry> list, bool withExtra = true) {
        window->SetEntries(std::move(list), false);
        window->Open(
            actor.get(), commands.Find(command), [this](const Entry& entry) { chosen.push_back(entry); },
            [this] { ++cancelled; }, withExtra ? BattleItemWindow::Callback([this] { ++extras; }) : nullptr);
    }

    // Ticks the window every frame, as its owner does.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            window->Tick();
        }
    }
    // Waits out the lists' input delays, then presses the key.
    void Tap(KeyCode key) {
        // Twenty frames are about 0.33 seconds at sixty a second, longer than the 0.23 seconds of
        // the main list and the 0.3 of the shortcut list.
        Step(20);
        script->Tap(key, Next());
        Step();
    }

    RecordingItemWindow* window = nullptr;
    Table<game::ContentRecord> contents;
    Table<game::ItemRecord> uses;
    game::OwnedCharacter ada;
    std::unique_ptr<TestUnit> actor;
    std::vector<Entry> chosen;
    int cancelled = 0;
    int extras = 0;
};

TEST_F(BattleItemWindowTest, CreationMakesTheMainRowsTwoAFrameAndTheOthersOnceThenRestsClosed) {
    const eng::Coroutine routine = window->StartCoroutine(window->Initialize());
    // Row 0 comes in the first frame, then two rows a frame: rows 0 to 2 after the second frame.
    EXPECT_EQ(window->rows().size(), 1u);
    Frames(1);
    EXPECT_EQ(window->rows().size(), 3u);
    Frames(1);
    EXPECT_EQ(window->rows().size(), 5u);
    int frames = 2;
    // After n frames there are 1 + 2n main rows: 24 frames give 49, and the 25th adds just the
    // fiftieth. The shortcut and wide rows follow at one a frame.
    while (!routine.IsFinished() && frames < 200) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(routine.IsFinished());
    // 25 frames of main rows, six of shortcut rows and fifteen of wide rows.
    EXPECT_EQ(frames, 25 + 6 + 15);
    EXPECT_EQ(window->rows().size(), 50u);
    EXPECT_EQ(window->shortcutRows().size(), 6u);
    EXPECT_EQ(window->wideRows().size(), 15u);
    EXPECT_EQ(ShownRows(window->rows()) + ShownRows(window->wideRows()), 0u);
    EXPECT_FALSE(window->shortcutPanel->activeSelf());
    EXPECT_EQ(window->CurrentState(), BattleItemWindow::kClosed);
    ASSERT_NE(window->cursor(), nullptr);
    EXPECT_FALSE(window->cursor()->gameObject()->activeSelf());
}

TEST_F(BattleItemWindowTest, ARowIsEnabledOnlyWhileTheEntryHasFreeStockAndRowsOnlyGrow) {
    Create();
    // Free stock is the count less the reserved and the used copies: 3 - 3 = 0 for the first two
    // entries, 3 - 1 = 2 for the third. The entries are prepared before Open because the rows take
    // their enabled state when they are filled.
    std::vector<Entry> list = Items(52);
    list[0]->SetPendingCount(3);           // all three reserved
    list[1]->GetIdLists()[1] = {5, 6, 7};  // all three in use
    list[2]->SetPendingCount(1);           // one of three reserved: still free
    Open(10, list);
    ASSERT_EQ(window->rows().size(), 52u) << "rows 50 and 51 are made on the fly";
    EXPECT_EQ(ShownRows(window->rows()), 52u);
    EXPECT_FALSE(window->rows()[0]->enabled());
    EXPECT_FALSE(window->rows()[1]->enabled());
    EXPECT_TRUE(window->rows()[2]->enabled());
    EXPECT_EQ(window->rows()[51]->clickTarget.index, 51);

    // Fewer entries later: the pool is kept, the rows beyond the entries hidden.
    window->Close();
    Open(10, Items(2));
    EXPECT_EQ(window->rows().size(), 52u);
    EXPECT_EQ(ShownRows(window->rows()), 2u);
}

// Column 15 of the extra record decides, and the slotted flag overrides it. Entry 0 has rule 0 and
// no flag, entry 1 has rule 1, and entry 2 has rule 0 with the flag, so entry 0 alone changes with
// the check.
TEST_F(BattleItemWindowTest, TheUseRuleGreysAnUnflaggedEntryOnlyWhenUsabilityIsChecked) {
    Create();
    abilities.Add({{0, 90}, {15, 0}});
    abilities.Add({{0, 91}, {15, 1}});
    std::vector<Entry> list = Items(3);
    list[0]->SetExtraRecord(abilities.Find(90));
    list[1]->SetExtraRecord(abilities.Find(91));
    list[2]->SetExtraRecord(abilities.Find(90));
    list[2]->SetSlottedFlag(1);
    for (bool check : {false, true}) {
        // The entries are set again in each pass, since reopening the same list would keep the
        // rows as the first pass left them.
        window->SetEntries(list, check);
        window->Open(actor.get(), commands.Find(10), nullptr, nullptr, nullptr);
        EXPECT_EQ(window->rows()[0]->enabled(), !check) << "rule column 15 is 0";
        EXPECT_TRUE(window->rows()[1]->enabled()) << "rule column 15 allows it";
        EXPECT_TRUE(window->rows()[2]->enabled()) << "the use flag is set";
    }
}

// State 1 is the main list and 2 the shortcut list. The shortcut list opens when the memory is on
// and holds 1 for the command; the first case holds 1 too, but the memory is off. Commands 11 and
// 12 have a linked ability and so get no extra action, although Open passes a callback. Of their
// two kinds, 623 switches to the wide rows and 4 does not.
TEST_F(BattleItemWindowTest, OpeningFollowsTheCursorMemoryAndTheCommandsLinkedAbility) {
    Create();
    struct Case {
        bool memoryOn;
        std::int32_t remembered;  // -1: nothing remembered for the command
        std::int32_t command;
        std::int32_t state;
        bool extra, wide;
    };
    for (const Case& c : {Case{false, 1, 10, 1, true, false}, Case{true, -1, 10, 1, true, false},
                          Case{true, 0, 10, 1, true, false}, Case{true, 1, 10, 2, true, false},
                          Case{false, -1, 11, 1, false, true}, Case{false, -1, 12, 1, false, false}}) {
        memoryOn = c.memoryOn;
        ada.GetCursorMemory().MemoryH().clear();
        if (c.remembered >= 0)
            ada.GetCursorMemory().MemoryH()[c.command] = c.remembered;
        Open(c.command, Items(4));
        const std::string label = "memory " + std::to_string(c.memoryOn) + " kind " +
                                  std::to_string(c.remembered) + " command " + std::to_string(c.command);
        EXPECT_EQ(window->CurrentState(), c.state) << label;
        EXPECT_EQ(window->HasExtra(), c.extra) << label;
        EXPECT_EQ(window->wideLayout(), c.wide) << label;
        EXPECT_EQ(ShownRows(c.wide ? window->wideRows() : window->rows()), 4u) << label;
        EXPECT_EQ(ShownRows(c.wide ? window->rows() : window->wideRows()), 0u) << label;
        if (c.state == 1) {
            EXPECT_EQ(window->CursorIndex(), 0) << label;
        }
        window->Close();
    }
}

TEST_F(BattleItemWindowTest, AnEmptyListShowsTheEmptyLabelAndNoCursor) {
    Create();
    Open(10, {});
    EXPECT_EQ(window->CurrentState(), 1);
    EXPECT_TRUE(window->emptyLabel->activeSelf());
    EXPECT_FALSE(window->cursor()->gameObject()->activeSelf());
    EXPECT_EQ(ShownRows(window->rows()), 0u);
    window->Close();
    Open(10, Items(1));
    EXPECT_FALSE(window->emptyLabel->activeSelf());
    EXPECT_TRUE(window->cursor()->gameObject()->activeSelf());
}

// The start is index 1 when a default entry leads the list and something follows it. With a single
// entry, index 1 would lie past the end, so the start falls back to 0.
TEST_F(BattleItemWindowTest, TheSingleListStartsPastTheDefaultEntryOnlyWhenThereIsOne) {
    Create();
    struct Case {
        std::int32_t count;
        bool hasDefault;
        std::int32_t start;
    };
    for (const Case& c : {Case{1, true, 0}, Case{3, true, 1}, Case{3, false, 0}, Case{1, false, 0}}) {
        window->SetEntries(Items(c.count), false);
        window->OpenSingleList(actor.get(), commands.Find(10), nullptr, nullptr, c.hasDefault);
        EXPECT_EQ(window->CursorIndex(), c.start) << c.count << " default " << c.hasDefault;
        EXPECT_FALSE(window->HasExtra());
        EXPECT_FALSE(window->shortcutPanel->activeSelf());
        // State 3 is entered on the next tick.
        EXPECT_EQ(window->requestedState(), BattleItemWindow::kSingleList);
        window->Tick();
        EXPECT_EQ(window->CurrentState(), BattleItemWindow::kSingleList);
        window->Close();
    }
}

TEST_F(BattleItemWindowTest, RowsAreRebuiltOnlyForNewEntries) {
    Create();
    Open(10, Items(3));
    EXPECT_TRUE(window->rowsBuilt());
    window->Close();
    // Reopening with the same entries does no row work: a row hidden meanwhile stays hidden.
    window->rows()[0]->gameObject()->SetActive(false);
    window->Open(actor.get(), commands.Find(10), nullptr, nullptr, nullptr);
    EXPECT_FALSE(window->rows()[0]->gameObject()->activeSelf());
    window->Close();
    // The ids repeat, but the entries are new objects passed through SetEntries, and that makes
    // the next Open fill and show the rows again.
    window->SetEntries(Items(3), false);
    window->Open(actor.get(), commands.Find(10), nullptr, nullptr, nullptr);
    EXPECT_TRUE(window->rows()[0]->gameObject()->activeSelf());
}

// Entries and rows are numbered differently here. The entry list leaves slot id 0 out, so item 8
// is at index 1, while the rows keep a place for that slot and hide the row at index 1.
TEST_F(BattleItemWindowTest, ShortcutRowsShowTheCharactersEntriesForTheSlotList) {
    Create();
    game::lists::BattleMenuRules::Current().shortcutSlotIds = [] {
        return std::vector<std::int32_t>{3, 0, 5};
    };
    ada.Equipment()[3] = Item(7, 2);
    ada.Equipment()[5] = Item(8, 1);
    ada.GetCursorMemory().MemoryH()[10] = 1;
    memoryOn = true;
    Open(10, Items(2));
    ASSERT_EQ(window->CurrentState(), BattleItemWindow::kShortcutList);
    EXPECT_TRUE(window->shortcutPanel->activeSelf());
    ASSERT_EQ(window->shortcutEntries().size(), 2u);
    EXPECT_EQ(window->shortcutEntries()[0]->GetId(), 7);
    EXPECT_EQ(window->shortcutEntries()[1]->GetId(), 8);
    EXPECT_TRUE(window->shortcutRows()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(window->shortcutRows()[1]->gameObject()->activeSelf()) << "slot id 0";
    EXPECT_EQ(window->shortcutRows()[0]->entry()->masterId, 7);
    game::lists::BattleMenuRules::Current().shortcutSlotIds = [] { return std::vector<std::int32_t>{}; };
}

// Five entries stand as 0 1, 2 3 and 4. Down from 3 would be 5, which does not exist, so it lands
// on 4; left from 4 runs back to 3 in the line above. The last up finds no line above and, without
// the extra action, stays at 1.
TEST_F(BattleItemWindowTest, TheMainListMovesByItsTwoColumnsAndUpFromTheTopRowGoesToTheShortcuts) {
    Create();
    Open(10, Items(5), false);
    struct Move {
        KeyCode key;
        std::int32_t index;
    };
    // Down from the right column of the second row lands on the final row: the list has an odd count.
    for (const Move& m : {Move{KeyCode::S, 2}, Move{KeyCode::D, 3}, Move{KeyCode::S, 4}, Move{KeyCode::A, 3},
                          Move{KeyCode::W, 1}, Move{KeyCode::W, 1}}) {
        Tap(m.key);
        EXPECT_EQ(window->CursorIndex(), m.index);
    }
    EXPECT_EQ(window->CurrentState(), BattleItemWindow::kMainList) << "no extra action, no shortcut list";
    // Round brackets give six sounds of id 2, where braces would give the two values 6 and 2. The
    // last press sounds as well, although the cursor did not move.
    EXPECT_EQ(window->played, Sounds(6, 2));
    EXPECT_EQ(ada.GetCursorMemory().RememberedItems()[10], 2) << "the entry under the cursor is remembered";

    window->Close();
    Open(10, Items(5));
    Tap(KeyCode::W);
    EXPECT_EQ(window->CurrentState(), BattleItemWindow::kShortcutList);
    EXPECT_EQ(ada.GetCursorMemory().ItemListKinds()[10], 1);
}

// The parity of the index is the column. In ten rows the last line is 8 and 9, so 4 goes to 8 and
// 3 to 9; paging back takes 9 to 1, and 1 stays. In nine rows 2 ends on 8, the lone entry of the
// last line.
TEST_F(BattleItemWindowTest, APageMoveKeepsTheCursorInItsColumnAndInsideTheRows) {
    Create();
    struct Case {
        std::int32_t count, from;
        KeyCode key;
        std::int32_t to;
    };
    for (const Case& c :
         {Case{10, 0, KeyCode::X, 8}, Case{10, 4, KeyCode::X, 8}, Case{10, 3, KeyCode::X, 9},
          Case{9, 2, KeyCode::X, 8}, Case{10, 9, KeyCode::Z, 1}, Case{10, 1, KeyCode::Z, 1}}) {
        Open(10, Items(c.count), false);
        window->cursor()->SetIndex(c.from);
        Tap(c.key);
        EXPECT_EQ(window->CursorIndex(), c.to) << c.count << " rows from " << c.from;
        window->Close();
    }
}

// A decide on the main list hands over the entry but leaves the window open, which is why Tab
// still works afterwards. The extra action and cancel each close it, so the list is opened again
// between them.
TEST_F(BattleItemWindowTest, DecideChoosesAFreeEntryRefusesOneWithoutStockAndCancelAndExtraCloseTheList) {
    Create();
    std::vector<Entry> list = Items(2);
    list[1]->SetPendingCount(3);
    Open(10, list);
    window->cursor()->SetIndex(1);
    Tap(KeyCode::Return);
    EXPECT_TRUE(chosen.empty()) << "every copy is reserved";
    EXPECT_EQ(window->played, Sounds{4});
    window->cursor()->SetIndex(0);
    Tap(KeyCode::Return);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], list[0]);
    EXPECT_EQ(window->selection, std::vector<Entry>{list[0]});
    EXPECT_EQ(list[0]->GetFromSlotPane(), 0);
    EXPECT_EQ(window->played, (Sounds{4, 2}));

    Tap(KeyCode::Tab);
    EXPECT_EQ(extras, 1);
    EXPECT_EQ(window->CurrentState(), BattleItemWindow::kClosed);
    Open(10, list);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(window->CurrentState(), BattleItemWindow::kClosed);
    EXPECT_EQ(window->played, (Sounds{4, 2, 2, 902}));
}

TEST_F(BattleItemWindowTest, AHeldDecideChoosesOnlyOnceTheListHasBeenOpenFor023Seconds) {
    Create();
    // The key goes down one step before Open and stays down, so the window gets no fresh press to
    // react to. Twelve frames are 0.2 seconds and too early; twenty are about 0.33 and past the
    // limit.
    script->Hold(KeyCode::Return, Next(), Next() + 60);
    Step();
    Open(10, Items(2));
    Step(12);
    EXPECT_TRUE(chosen.empty());
    Step(8);
    EXPECT_FALSE(chosen.empty());
}

TEST_F(BattleItemWindowTest, TheShortcutListWaitsBeforeInputChoosesSlottedEntriesAndGoesBackDown) {
    Create();
    game::lists::BattleMenuRules::Current().shortcutSlotIds = [] { return std::vector<std::int32_t>{3, 5}; };
    const Entry slotted = Item(7, 2);
    // The entry in slot 3 carries the flag and the one in slot 5 does not. Both have free copies,
    // so the refusal of the second comes from the missing flag and not from stock.
    slotted->SetSlottedFlag(1);
    ada.Equipment()[3] = slotted;
    ada.Equipment()[5] = Item(8, 1);
    Open(10, Items(2));
    Step(20);
    script->Tap(KeyCode::W, Next());
    Step();
    ASSERT_EQ(window->CurrentState(), BattleItemWindow::kShortcutList);
    // Input in the first 0.3 s does nothing.
    script->Tap(KeyCode::Return, Next());
    Step();
    EXPECT_TRUE(chosen.empty());
    Tap(KeyCode::D);
    EXPECT_EQ(ada.GetCursorMemory().GetShortcutIndex(), 1);
    Tap(KeyCode::Return);
    EXPECT_TRUE(chosen.empty()) << "the entry in slot 5 has no use flag";
    Tap(KeyCode::A);
    Tap(KeyCode::Return);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], slotted);
    EXPECT_EQ(slotted->GetFromSlotPane(), 1);
    Tap(KeyCode::S);
    EXPECT_EQ(window->CurrentState(), BattleItemWindow::kMainList) << "down from the bottom shortcut row";
    game::lists::BattleMenuRules::Current().shortcutSlotIds = [] { return std::vector<std::int32_t>{}; };
}

TEST_F(BattleItemWindowTest, TheSingleListRefusesADisabledRowByKeyAndByClick) {
    Create();
    std::vector<Entry> list = Items(3);
    list[1]->SetPendingCount(3);
    window->SetEntries(list, false);
    // The default entry puts the cursor on index 1, the disabled row. A click there acts as a
    // decide and is refused, while a click on another row just moves the cursor.
    window->OpenSingleList(
        actor.get(), commands.Find(10), [this](const Entry& entry) { chosen.push_back(entry); },
        [this] { ++cancelled; }, true);
    Step();
    ASSERT_EQ(window->CurrentState(), BattleItemWindow::kSingleList);
    ASSERT_FALSE(window->rows()[1]->enabled());
    window->rows()[1]->clickTarget.Click();
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(window->played, Sounds{4}) << "a click on the disabled row under the cursor";
    window->rows()[2]->clickTarget.Click();
    EXPECT_EQ(window->CursorIndex(), 2) << "a click on another row only moves";
    EXPECT_TRUE(chosen.empty());
    window->cursor()->SetIndex(1);
    window->played.clear();
    Tap(KeyCode::Return);
    EXPECT_TRUE(chosen.empty()) << "nothing is equipped from a disabled row";
    EXPECT_EQ(window->played, Sounds{4});
    EXPECT_EQ(window->CurrentState(), BattleItemWindow::kSingleList);
    window->cursor()->SetIndex(2);
    Tap(KeyCode::Return);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], list[2]);
    EXPECT_TRUE(ada.GetCursorMemory().RememberedItems().empty()) << "the single list remembers nothing";
}

TEST_F(BattleItemWindowTest, WithCursorMemoryTheMainListReopensOnTheRememberedEntry) {
    Create();
    const std::vector<Entry> list = Items(4);
    // The arguments are the command and an item id, not an index: item 3 stands at index 2 of the
    // list.
    ada.GetCursorMemory().SetRememberedItem(10, 3);
    // The memory is written while the cursor moves, with the option off as well: the option on comes first.
    for (bool on : {true, false}) {
        memoryOn = on;
        Open(10, list);
        EXPECT_EQ(window->CursorIndex(), on ? 2 : 0) << "memory " << on;
        window->Close();
    }
}

TEST_F(BattleItemWindowTest, TheCursorResetOfANewCommandHidesTheViewMarksAndKeepsTheRememberedEntry) {
    Create();
    auto* view = window->gameObject()->AddComponent<game::lists::BattleItemWindowView>();
    view->markA = Child(window->gameObject(), "MarkA")->AddComponent<eng::Animator>();
    view->markB = Child(window->gameObject(), "MarkB")->AddComponent<eng::Animator>();
    window->view = view;
    memoryOn = true;
    ada.GetCursorMemory().SetRememberedItem(10, 3);
    const std::vector<Entry> list = Items(4);
    Open(10, list);
    ASSERT_EQ(window->CursorIndex(), 2);
    window->Close();

    // The reset runs on a closed window. Had it written the memory as a cursor move does, item 1
    // would have replaced item 3, and the next Open would start at 0 instead of 2.
    window->ResetShortcutCursor();
    EXPECT_EQ(window->CursorIndex(), 0);
    EXPECT_FALSE(view->markA->gameObject()->activeSelf());
    EXPECT_FALSE(view->markB->gameObject()->activeSelf());
    // The reset only places the cursor: the entry remembered for the item command stays.
    Open(10, list);
    EXPECT_EQ(window->CursorIndex(), 2);
}

// No scroll list is given, so the marks here stand for the way to the other list. That way needs
// the extra callback, hence both marks are dark in the first half.
TEST_F(BattleItemWindowTest, AListThatFitsShowsNoScrollMarkButTheMarkOfTheOtherList) {
    Create();
    window->upMark = Child(window->gameObject(), "Up")->AddComponent<eng::Animator>();
    window->downMark = Child(window->gameObject(), "Down")->AddComponent<eng::Animator>();
    const auto shown = [](const eng::Ref<eng::Animator>& mark) { return mark->gameObject()->activeSelf(); };
    Open(10, Items(3), false);
    EXPECT_FALSE(shown(window->upMark));
    EXPECT_FALSE(shown(window->downMark));
    window->Close();
    Open(10, Items(3));
    EXPECT_TRUE(shown(window->upMark)) << "up leads to the shortcut list";
    EXPECT_FALSE(shown(window->downMark));
    Tap(KeyCode::W);
    ASSERT_EQ(window->CurrentState(), BattleItemWindow::kShortcutList);
    EXPECT_FALSE(shown(window->upMark));
    EXPECT_TRUE(shown(window->downMark)) << "down leads back to the main list";
}

TEST_F(BattleItemWindowTest, ThePagedDescriptionTurnsItsLinesEveryTwoSecondsAndSkipsEmptyOnes) {
    Create();
    window->descriptionText = Child(window->gameObject(), "Description")->AddComponent<eng::Text>();
    // No message tables: the items' own descriptions are empty, so the lines are the rules' extra text's.
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    // The rule's text is split at the newline and put after the item's own description, which
    // gives three lines. The recorded pair shows that the rule is asked with the window's command,
    // 10, and the item's id, 2.
    game::lists::BattleMenuRules::Current().itemDescriptionExtra = [&asked](std::int32_t command,
                                                                            std::int32_t item) {
        asked.emplace_back(command, item);
        return std::optional<std::string>("Second\nThird");
    };
    Open(10, Items(3));
    window->SetDescription(Item(2, 1));
    EXPECT_EQ(asked.back(), (std::pair<std::int32_t, std::int32_t>{10, 2}));
    ASSERT_EQ(window->description().lines(), (std::vector<std::string>{"", "Second", "Third"}));
    const auto shown = [this] { return window->descriptionText->text(); };
    EXPECT_EQ(shown(), "");
    // A line lasts 120 frames; the five extra frames keep the checks clear of the moment of
    // change.
    Frames(125);
    EXPECT_EQ(shown(), "Second");
    Frames(120);
    EXPECT_EQ(shown(), "Third");
    Frames(120);
    EXPECT_EQ(window->description().lineIndex(), 0);
    EXPECT_EQ(shown(), "Third") << "an empty line is counted but not shown";
    Frames(120);
    EXPECT_EQ(shown(), "Second");

    // A new description starts again on its first line; none gives one empty line.
    game::lists::BattleMenuRules::Current().itemDescriptionExtra = [](std::int32_t, std::int32_t) {
        return std::optional<std::string>();
    };
    window->SetDescription(nullptr);
    EXPECT_EQ(window->description().lines(), (std::vector<std::string>{""}));
    EXPECT_EQ(shown(), "");
}

TEST_F(BattleItemWindowTest, TheWindowTakesItsPartsFromItsViewAndTheViewSwitchesThem) {
    eng::GameObject* object = eng::GameObject::CreateUI("ViewedWindow");
    auto* viewed = object->AddComponent<RecordingItemWindow>();
    viewed->rowMaker = MakeItemRow;
    viewed->shortcutRowMaker = MakeShortcutRow;
    auto* view = object->AddComponent<game::lists::BattleItemWindowView>();
    view->root = Child(object, "Root");
    view->rowParent = Child(object, "Rows");
    view->descriptionArea = Child(object, "Area");
    view->descriptionText = Child(object, "Text")->AddComponent<eng::Text>();
    view->noDescription = Child(object, "None");
    view->content = Child(object, "Content");
    view->anchorA = Child(object, "A");
    view->anchorB = Child(object, "B");
    view->emptyLabelA = Child(object, "EmptyA")->AddComponent<eng::Text>();
    // The view has to be assigned before AdoptView, which takes the parts from it. The fixture's
    // own window had its parts set one by one; here they come from the view, and the empty label
    // becomes the object that holds the view's text component.
    viewed->view = view;
    viewed->AdoptView();
    EXPECT_EQ(viewed->root.get(), view->root.get());
    EXPECT_EQ(viewed->rowParent.get(), view->rowParent.get());
    EXPECT_EQ(viewed->descriptionText.get(), view->descriptionText.get());
    EXPECT_EQ(viewed->emptyLabel.get(), view->emptyLabelA->gameObject());

    view->SetDescriptionVisible(false);
    EXPECT_FALSE(view->descriptionArea->activeSelf());
    view->SetNoDescriptionVisible(false);
    EXPECT_FALSE(view->noDescription->activeSelf());
    view->MoveContent(false);
    EXPECT_EQ(view->content->transform()->parent(), view->anchorB->transform());
    view->MoveContent(true);
    EXPECT_EQ(view->content->transform()->parent(), view->anchorA->transform());
    view->emptyLabelA->set_text("left over");
    view->ClearEmptyLabels();
    EXPECT_EQ(view->emptyLabelA->text(), "");
}

}  // namespace

namespace {

// The window over loaded tables, for the rules that read condition groups: condition row 21 (id 7) is the
// one condition of owner 40. Command 10 names owner 40 in its int 17, so a unit under condition 21 cannot
// execute it; item 2's use record names owner 40 as its blocking set (int 18).
class BattleItemWindowRulesTest : public PartyDataTest {
protected:
    // Condition row 30 is in no group and serves as the counterexample to row 21. Both tables are
    // written before Load reads them, and the row of table46 ties owner 40 to condition row 21.
    void SetUp() override {
        WriteTable("condition", "header\n" + party_test::Line<game::ConditionRecord>({{0, 21}, {1, 7}}) +
                                    "\n" + party_test::Line<game::ConditionRecord>({{0, 30}, {1, 12}}) +
                                    "\n");
        WriteTable("table46", "header\n1,40,21,0\n");
        Load();
        commands.Add({{0, 10}, {4, 2}, {17, 40}});
        for (std::int32_t id : {1, 2}) {
            contents.Add({{0, id}, {2, 1}, {3, 1}});
            uses.Add({{0, id}, {18, id == 2 ? 40 : 0}});
        }
        // Initialize is not run here, so there are no pooled rows; Open makes the ones it needs
        // through rowMaker.
        window = eng::GameObject::CreateUI("ItemWindow")->AddComponent<BattleItemWindow>();
        window->rowMaker = MakeItemRow;
        unit = std::make_unique<TestUnit>(0, 0, &ada);
    }
    Entry Item(std::int32_t id) const {
        return std::make_shared<game::OwnedItem>(contents.Find(id), uses.Find(id), 3);
    }
    // Takes the table row, not the condition's id: Afflict(21) gives the condition with id 7. It
    // writes straight into the unit's status, so an open window reacts on a later Tick.
    void Afflict(int row) { unit->status.Conditions().push_back(data->Get<game::ConditionRecord>(row)); }

    BattleItemWindow* window = nullptr;
    Table<game::CommandRecord> commands;
    Table<game::ContentRecord> contents;
    Table<game::ItemRecord> uses;
    game::OwnedCharacter ada;
    std::unique_ptr<TestUnit> unit;
    int cancelled = 0;
};

// The command is checked again while the window ticks, so a condition that arrives after opening
// takes effect. Row 30 leaves the command possible. With row 21 the first Tick cancels and the
// second stays silent, although the window is still open and the condition still holds.
TEST_F(BattleItemWindowRulesTest, ACommandThatBecameImpossibleCancelsTheWindowOnce) {
    window->SetEntries({Item(1)}, false);
    window->Open(
        unit.get(), commands.Find(10), nullptr, [this] { ++cancelled; }, nullptr);
    window->Tick();
    Afflict(30);
    window->Tick();
    EXPECT_EQ(cancelled, 0) << "a condition outside the command's group";
    Afflict(21);
    window->Tick();
    window->Tick();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(window->CurrentState(), BattleItemWindow::kMainList) << "the owner decides what follows";
}

TEST_F(BattleItemWindowRulesTest, AnEntryWhoseBlockingSetHoldsAConditionOfTheUnitIsGreyed) {
    const Entry plain = Item(1);
    const Entry blocked = Item(2);
    EXPECT_TRUE(window->IsUsableBy(unit.get(), blocked.get()));
    Afflict(21);
    EXPECT_TRUE(window->IsUsableBy(unit.get(), plain.get())) << "no blocking set";
    EXPECT_FALSE(window->IsUsableBy(unit.get(), blocked.get()));
    EXPECT_TRUE(window->IsUsableBy(unit.get(), nullptr));
    // The usability check is off and the second row is greyed all the same, so the blocking set
    // counts either way. Condition 21 also rules out command 10, but no Tick follows that would
    // act on it.
    window->SetEntries({plain, blocked}, false);
    window->Open(unit.get(), commands.Find(10), nullptr, nullptr, nullptr);
    EXPECT_TRUE(window->rows()[0]->enabled());
    EXPECT_FALSE(window->rows()[1]->enabled());
}

}  // namespace
