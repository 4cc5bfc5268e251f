/*
 * Checks the command window on its own: how it sorts a character's commands into pages, where the
 * cursor starts, and how keys, clicks and held input turn into decisions. A test adds commands,
 * gives them to the character, makes the rows and only then opens the window, since the pages are
 * filled from what the character holds at that moment. Decisions come back through the window's
 * callback as command ids and sounds through an overridden method. The last tests look at single
 * rows, labels and the row container.
 */
#include "game/menu/lists/BattleCommandWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/EnemyRecord.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using battle_menu_test::Table;
using eng::KeyCode;
using game::CommonSe;
using game::lists::BattleCommandWindow;
using testing_support::Child;
using Ids = std::vector<std::int32_t>;

// Keeps the ids of the played sounds in order, so silence and repeated sounds can both be checked.
class RecordingWindow : public BattleCommandWindow {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class BattleCommandWindowTest : public battle_menu_test::BattleMenuFixture {
protected:
    BattleCommandWindowTest() {
        window = eng::GameObject::CreateUI("Window")->AddComponent<RecordingWindow>();
        window->rowContainer = Child(window->gameObject(), "Rows")->AddComponent<game::lists::RowContainer>();
        window->rowContainer->root = window->rowContainer->gameObject();
        // The parts and callbacks are all in place before Initialize is called.
        window->rowMaker = battle_menu_test::MakeCommandRow;
        window->onDecide = [this] {
            // A decision without a selected command is recorded as -1, so it cannot pass unnoticed
            // or be mistaken for a real id.
            decided.push_back(window->selectedCommand != nullptr ? window->selectedCommand->GetId() : -1);
        };
        window->Initialize();
        character.SetId(11);
    }

    void MakeRows(std::int32_t count) {
        // The rows are made by a coroutine, so frames have to run until it ends; the limit grows
        // with the number of rows.
        const eng::Coroutine rows = window->StartCoroutine(window->CreateRows(count));
        ASSERT_TRUE(host.RunUntil([&] { return rows.IsFinished(); }, count + 5));
    }
    // The character holds the commands, in order.
    void Give(const Ids& ids) {
        // Looks the commands up by id, so they have to be added before they are given. Calling
        // this again appends to what the character already holds.
        for (std::int32_t id : ids)
            character.LinkedRecords().push_back(commands.Find(id));
    }
    void Open() { window->SetCommands(&character, {&character}, {}); }
    Ids Shown(const game::lists::BattleCommandWindow::RecordList& list) const {
        Ids ids;
        for (const auto* record : list)
            ids.push_back(record->GetId());
        return ids;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            window->Tick();
        }
    }
    // Takes one idle frame before the press and one frame for it. Unlike the menu's tests, it does
    // not wait out the delay of a new state, which holds back only a key that is kept down.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }

    RecordingWindow* window = nullptr;
    game::OwnedCharacter character;
    Ids decided;
};

TEST_F(BattleCommandWindowTest, PageTwoTakesTheRuleOwnCategoryAfterCategoryTwo) {
    // Commands 1 and 2 get category 1, command 3 gets 2, command 4 gets 5 and command 5 gets 6.
    for (std::int32_t id = 1; id <= 5; ++id)
        AddCommand(id, id == 3 ? 2 : id == 4 ? 5 : id == 5 ? 6 : 1);
    Give({5, 4, 3, 1, 2});
    MakeRows(6);
    struct Case {
        std::int32_t rule;
        Ids page2;
    };
    // Rule 0 adds category 6 and so command 5, rule 1 adds category 5 and so command 4, and rule 2
    // adds nothing. Command 3 leads each time although the character holds 5 and 4 before it, so
    // category order comes before held order.
    for (const Case& c : {Case{0, {3, 5}}, Case{1, {3, 4}}, Case{2, {3}}}) {
        battleRule = c.rule;
        Open();
        EXPECT_EQ(Shown(window->page1Commands()), (Ids{1, 2})) << "rule " << c.rule;
        EXPECT_EQ(Shown(window->page2Commands()), c.page2) << "rule " << c.rule;
        EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kPage1);
        // Six rows exist, but only as many are active as page 1 has commands.
        EXPECT_EQ(window->ActiveRowCount(), 2);
    }
}

TEST_F(BattleCommandWindowTest, CursorMemoryReopensOnTheRememberedCommandAndClampsToTheShownRows) {
    for (std::int32_t id = 1; id <= 6; ++id)
        AddCommand(id, id <= 4 ? 1 : 2);
    Give({1, 2, 3, 4, 5, 6});
    MakeRows(3);
    character.GetCursorMemory().SetLastCommand(6);

    Open();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kPage1) << "memory off: page 1, first row";
    EXPECT_EQ(window->CursorIndex(), 0);

    memoryOn = true;
    Open();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kPage2);
    // Page 2 holds commands 5 and 6, so the remembered command 6 stands at index 1.
    EXPECT_EQ(window->CursorIndex(), 1);
    EXPECT_EQ(window->cursor()->transform()->parent(), window->rows()[1]->FirstAnchor()->transform());

    // Command 4 is fourth on page 1, but only three rows exist: the cursor takes the final shown row.
    character.GetCursorMemory().SetLastCommand(4);
    Open();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kPage1);
    // Command 4 would need index 3; the three rows end at index 2, which holds command 3.
    EXPECT_EQ(window->CursorIndex(), 2);
    Step();
    script->Tap(KeyCode::Return, Next());
    Step();
    EXPECT_EQ(decided, (Ids{3})) << "the decide takes the command of a row that exists";
}

TEST_F(BattleCommandWindowTest, TheSpecialEntryOpensTheSetListWhateverThePagesHold) {
    for (std::int32_t id = 1; id <= 4; ++id)
        AddCommand(id, 1);
    Give({1, 2});
    MakeRows(4);
    // Set rows (int 1 the set, int 2 the command) and an owner record whose int 64 names set 7.
    Table<game::CommandRecord> sets;
    sets.Add({{0, 1}, {1, 7}, {2, 4}});
    sets.Add({{0, 2}, {1, 8}, {2, 2}});
    sets.Add({{0, 3}, {1, 7}, {2, 99}});
    sets.Add({{0, 4}, {1, 7}, {2, 3}});
    Table<game::EnemyRecord> owners;
    owners.Add({{0, 11}, {64, 7}});
    auto& rules = game::lists::BattleMenuRules::Current();
    bool special = true;
    // The test supplies the rules as functions, so changing the local flag later changes the
    // window's answer without opening it again.
    rules.listsSpecialEntry = [&](const game::OwnedCharacter&) { return special; };
    rules.specialSetKey = [](const game::OwnedCharacter& c) { return c.GetId(); };
    rules.commandSets = [&] { return sets.All(); };
    rules.setOwner = [&](std::int32_t id) { return owners.Find(id); };

    // Errors logged earlier are dropped, so the count below belongs to this opening alone.
    console().Clear();
    Open();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kSpecial);
    EXPECT_EQ(console().Count(eng::LogType::Error, "command 99"), 1u) << "the missing command is named";
    // The character's id 11 leads to owner record 11, whose int 64 names set 7. The rows of that
    // set list commands 4, 99 and 3; row 2 belongs to set 8 and is skipped. Commands 3 and 4 are
    // shown though the character does not hold them.
    EXPECT_EQ(Shown(window->specialCommands()), (Ids{4, 3}))
        << "the owner's set in table order, a missing command left out";

    special = false;
    // The entry is asked for again while the window runs, so one step is enough to leave the
    // special list.
    Step();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kPage1) << "the entry gone, page 1 again";
}

TEST_F(BattleCommandWindowTest, APressMovesAtOnceAndAHeldKeyRepeatsEveryQuarterSecondAndWraps) {
    for (std::int32_t id = 1; id <= 3; ++id)
        AddCommand(id, 1);
    Give({1, 2, 3});
    MakeRows(3);
    Open();
    // Remembered before the hold is scripted, so a move in the very frame of the press is counted
    // as 0.
    const std::int64_t from = Next();
    script->Hold(KeyCode::DownArrow, from, from + 200);
    std::vector<std::int64_t> moves;
    std::vector<std::int32_t> indexes;
    std::int32_t last = window->CursorIndex();
    for (int i = 0; i < 60; ++i) {
        Step();
        if (window->CursorIndex() != last) {
            moves.push_back(eng::Time::frameCount() - from);
            // Updates the last seen index while storing it, so each move is entered once.
            indexes.push_back(last = window->CursorIndex());
        }
    }
    ASSERT_GE(moves.size(), 4u);
    EXPECT_EQ(moves[0], 0) << "the press moves at once";
    // At 60 frames a second 0.23 s is 13.8 frames, so the moves fall near frames 0, 14, 28, 42 and
    // 56, and the 60 steps hold at least the four required.
    for (std::size_t i = 1; i < moves.size(); ++i)
        EXPECT_NEAR(static_cast<double>(moves[i] - moves[i - 1]), 14.0, 1.0) << "no acceleration";
    EXPECT_EQ((Ids{indexes[0], indexes[1], indexes[2]}), (Ids{1, 2, 0})) << "held past the end, it wraps";
    EXPECT_EQ(window->played.size(), moves.size()) << "each move sounds once";
}

TEST_F(BattleCommandWindowTest, ARefusedDecideSoundsOnlyOnThePressFrameAndAHeldDecideWaits) {
    AddCommand(1, 1);
    AddCommand(2, 1);
    Give({1, 2});
    unusable = {1};
    MakeRows(2);
    Open();
    EXPECT_EQ(window->rows()[0]->label->text->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    const std::int64_t from = Next();
    script->Hold(KeyCode::Return, from, from + 40);
    Step(40);
    // The key is down for all 40 frames, long enough for two repeats, yet the refusal sounds only
    // once.
    EXPECT_EQ(window->played, (Ids{CommonSe::Cursor})) << "held on a grey row: one refusal";
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(window->rows()[0]->label->text->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kDimmed))
        << "grey even under the cursor";

    window->played.clear();
    window->SetCursorIndex(1);
    // Restarting the state begins its input delay anew. The hold starts one frame later, so the
    // first step sees no key and the second a fresh press, which does not have to wait.
    window->RestartState();
    const std::int64_t again = Next();
    script->Hold(KeyCode::Return, again + 1, again + 60);
    Step(1);
    Step(1);
    EXPECT_EQ(decided, (Ids{2})) << "a fresh press confirms";
    decided.clear();
    window->RestartState();
    // The key is still down from before the restart. Ten frames are short of the roughly 14 of the
    // delay, and the next ten pass it.
    Step(10);
    EXPECT_TRUE(decided.empty()) << "a held decide waits 0.23 s in a new state";
    Step(10);
    EXPECT_FALSE(decided.empty());
}

TEST_F(BattleCommandWindowTest, PageKeysAndShortcutsByRuleAndState) {
    abilities.Add({{0, 1}, {4, 8}});
    abilities.Add({{0, 2}, {4, 40}});
    abilities.Add({{0, 3}, {4, 8}});
    AddCommand(1, 1);
    AddCommand(2, 2);
    // Commands 20 to 22 link to abilities 2, 1 and 3. They are in category 0 and are not given to
    // the character, so a shortcut can choose them although no page shows them.
    AddCommand(20, 0, 2);
    AddCommand(21, 0, 1);
    AddCommand(22, 0, 3);
    Give({1, 2});
    MakeRows(2);
    Open();
    Tap(KeyCode::Z);
    // Abilities 1 and 3 are both of kind 8; the first one wins, so command 21 is decided and not
    // 22.
    EXPECT_EQ(decided, (Ids{21})) << "page 1: action 10 chooses by the first kind-8 ability";
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kPage2);
    decided.clear();
    Tap(KeyCode::Z);
    EXPECT_EQ(decided, (Ids{20})) << "page 2: action 10 chooses by the kind-40 ability";

    battleRule = 1;
    Open();
    window->played.clear();
    decided.clear();
    Tap(KeyCode::Backspace);
    EXPECT_TRUE(decided.empty()) << "rule 1, page 1, the first candidate: cancel does nothing";
    // After the page key the same cancel key does act: it decides command 21 and plays the cancel
    // sound.
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(decided, (Ids{21}));
    EXPECT_EQ(window->played.back(), CommonSe::Cancel);
}

TEST_F(BattleCommandWindowTest, AnEmptyListTakesNoInputAndPlaysNothing) {
    // The rows exist but the character holds no command, so the window has to go by its list and
    // not by the number of rows.
    MakeRows(3);
    Open();
    EXPECT_EQ(window->CurrentState(), BattleCommandWindow::kPage1);
    for (KeyCode key : {KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::Return, KeyCode::LeftArrow})
        Tap(key);
    EXPECT_TRUE(window->played.empty());
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(window->CursorIndex(), 0);
}

TEST_F(BattleCommandWindowTest, RowClicksConfirmOnlyTheCurrentRowOnceThePageWasEntered) {
    AddCommand(1, 1);
    AddCommand(2, 1);
    AddCommand(3, 2);
    Give({3, 1, 2});
    memoryOn = true;
    // The remembered command 3 stands on page 2, so the window opens there without ever having
    // entered page 1.
    character.GetCursorMemory().SetLastCommand(3);
    MakeRows(2);
    Open();
    ASSERT_EQ(window->CurrentState(), BattleCommandWindow::kPage2);
    window->rows()[0]->clickTarget.Click();
    EXPECT_TRUE(decided.empty()) << "no confirm action before page 1 was entered";
    Tap(KeyCode::LeftArrow);
    window->played.clear();
    // The first click on another row only moves the cursor there with the confirm sound; the
    // second, on what is now the current row, decides command 2.
    window->rows()[1]->clickTarget.Click();
    EXPECT_EQ(window->CursorIndex(), 1);
    EXPECT_EQ(window->played, (Ids{CommonSe::Confirm}));
    window->rows()[1]->clickTarget.Click();
    EXPECT_EQ(decided, (Ids{2}));
}

TEST_F(BattleCommandWindowTest, RowColoursFollowEnabledAndSelected) {
    auto* row = battle_menu_test::MakeCommandRow(nullptr);
    row->Init();
    const auto colour = [&] { return row->label->text->color(); };
    struct Case {
        bool enabled;
        bool selected;
        std::int32_t entry;
    };
    // The disabled row is tested while selected, because that is where the two colours compete;
    // dimmed wins.
    for (const Case& c : {Case{true, true, game::UiColorTable::kHighlight},
                          Case{true, false, game::UiColorTable::kNormalText},
                          Case{false, true, game::UiColorTable::kDimmed}}) {
        row->SetEnabled(c.enabled);
        row->SetSelected(c.selected);
        EXPECT_EQ(colour(), game::UiColorTable::GetColor(c.entry)) << c.enabled << c.selected;
    }
    // A null text gives an empty label rather than keeping the former text.
    row->SetDataText(nullptr);
    EXPECT_EQ(row->label->text->text(), "");

    auto* option = Child(nullptr, "Option")->AddComponent<game::lists::OptionLabel>();
    option->label = option->gameObject()->AddComponent<eng::Text>();
    // Disabled before it is highlighted, so the highlight has to respect the state already set.
    option->isEnabled = false;
    option->SetHighlighted(true);
    EXPECT_EQ(option->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed))
        << "a disabled option stays grey when selected";
}

// Rows and labels can be tested without the battle fixture, so these run on the plain engine
// fixture.
class CommandRowPartsTest : public EngineTest {};

TEST_F(CommandRowPartsTest, LabelResetShowsAndClearHidesAndTheContainerEndsActive) {
    auto* row = battle_menu_test::MakeCommandRow(nullptr);
    game::lists::CommandRowLabel* label = row->label.get();
    label->SetText("Attack");
    label->SetColor(game::UiColorTable::Get(game::UiColorTable::kHighlight));
    // The text and highlight colour given before are not to survive: after clearing and showing
    // again, the label is empty and in the normal colour.
    label->Clear();
    EXPECT_FALSE(label->text->gameObject()->activeSelf());
    EXPECT_FALSE(label->firstAnchor->activeSelf());
    label->ShowText();
    EXPECT_EQ(label->text->text(), "");
    EXPECT_EQ(label->text->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    // The anchors were hidden by the clearing, and the reset makes both active again.
    label->Reset();
    EXPECT_TRUE(label->firstAnchor->activeSelf() && label->secondAnchor->activeSelf());

    auto* container = eng::GameObject::CreateUI("Rows")->AddComponent<game::lists::RowContainer>();
    container->root = Child(container->gameObject(), "Root");
    // Hidden first, so the active root at the end is the work of Refresh and not just its starting
    // state.
    container->Hide();
    container->Refresh();
    EXPECT_TRUE(container->root->activeSelf());
}

}  // namespace
