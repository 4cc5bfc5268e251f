/*
 * Tests a command list with two modes: a main list of three commands and a sub-list of sort
 * options opened by command 2. The fixtures place rows and options, initialize the panel and
 * record its decisions as pairs of command id and option value, with option 0 for a command
 * decided in the main list. Keys pass through Tick once per frame, while clicks call the panel
 * directly. Row positions differ from command ids, and option positions from option values, so the
 * checks have to keep the two apart. The second fixture adds anchors, cursors and a description
 * window to the first.
 */
#include "game/menu/owned/CommandListPanel.h"

#include <gtest/gtest.h>

#include "engine/anim/PositionConstraint.h"
#include "game/menu/owned/InfoTextPanel.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/party/PartyRules.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/ui/widgets/ValueListEntry.h"

namespace {

using eng::KeyCode;
using game::owned::CommandListPanel;
using testing_support::Child;

// Records the sounds the panel asks for, so a test can compare their ids without any audio.
class CommandListPanelRecordingPanel : public CommandListPanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// A command list with three placed rows and five placed option rows (one more than language 2 offers).
class CommandListPanelTest : public slot_list_test::SlotListFixture {
protected:
    // The layout, rows and options are assigned before Initialize, which takes them over as rows()
    // and options(). The callbacks are set afterwards, so they see what the test itself triggers.
    void SetUp() override {
        SlotListFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Commands");
        auto* layout = root->AddComponent<game::owned::CommandListLayout>();
        layout->mainGroup = Child(root, "Main");
        layout->command2Group = Child(root, "Command2");
        layout->subListGroup = Child(root, "Sub");
        layout->subListFrame = Child(root, "Frame");
        panel = root->AddComponent<CommandListPanelRecordingPanel>();
        panel->layout = layout;
        panel->description = Child(root, "Description")->AddComponent<eng::Text>();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* rowObject = Child(layout->mainGroup.get(), "Row");
            auto* row = rowObject->AddComponent<game::owned::CommandRowView>();
            row->label = Child(rowObject, "Label")->AddComponent<eng::Text>();
            panel->placedRows.emplace_back(row);
        }
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* optionObject = Child(layout->subListGroup.get(), "Option");
            auto* view = optionObject->AddComponent<game::ValueListEntryView>();
            view->caption = Child(optionObject, "Caption")->AddComponent<eng::Text>();
            auto* option = optionObject->AddComponent<game::ValueListEntry>();
            option->view = view;
            panel->placedOptions.emplace_back(option);
        }
        panel->Initialize();
        panel->onDecide = [this](std::int32_t command, std::int32_t option) {
            decided.emplace_back(command, option);
        };
        panel->onCancel = [this] { ++cancelled; };
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            panel->Tick();
        }
    }
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    // The key is down for the given number of frames. The two further steps run past its release,
    // so that a following Tap of the same key counts as a fresh press.
    void Hold(KeyCode key, int frames) {
        const std::int64_t from = Next();
        script->Hold(key, from, from + frames);
        Step(frames + 2);
    }
    // Command 2 sits in the third row: the rows carry the ids 1, 3 and 2 in that order.
    game::owned::CommandRowView& Command2Row() { return *panel->rows()[2]; }

    CommandListPanelRecordingPanel* panel = nullptr;
    std::vector<std::pair<std::int32_t, std::int32_t>> decided;
    int cancelled = 0;
};

// The party holds nothing to arrange here, which is what disables command 2. The other commands do
// not depend on it.
TEST_F(CommandListPanelTest, WithNothingToArrangeCommand2IsGreyAndRefusedWhileTheOthersDecideAtOnce) {
    ASSERT_EQ(panel->rows().size(), 3u);
    EXPECT_EQ(panel->rows()[0]->entry()->id, 1);
    EXPECT_EQ(panel->rows()[1]->entry()->id, 3);
    EXPECT_EQ(Command2Row().entry()->id, 2);
    EXPECT_FALSE(Command2Row().isEnabled());

    // The cursor starts on row 0, so this decides command 1 with option 0 and opens no sub-list.
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}}));
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(panel->mainIndex(), 2) << "a fresh press wraps";
    // Drops the sounds of the moves, so the final entry after Return belongs to the refusal. The
    // mode and the number of decisions must stay as they were.
    panel->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(panel->played.back(), 4);
    EXPECT_EQ(panel->mode(), CommandListPanel::kMainList);
    EXPECT_EQ(Command2Row().label->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    EXPECT_EQ(decided.size(), 1u);

    // In the main list Cancel leaves the whole panel through onCancel; in the sub-list it leads
    // back to the main list instead.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(panel->played.back(), 902);
}

TEST_F(CommandListPanelTest, TheSortSubListStopsAtItsEndsWhenHeldAndTheChosenOptionNamesTheRow) {
    // Having an item makes command 2 available, but the row was set up before that, so
    // RefreshCommand2 has to evaluate it again.
    game::PartyRules::AddItemById(1, 2);
    panel->RefreshCommand2();
    EXPECT_TRUE(Command2Row().isEnabled());
    // Five options are placed and four are offered. Value 2 is missing, so position and value part
    // ways from index 1 on: index 1 has value 3 and index 3 has value 5.
    std::vector<std::int32_t> values;
    for (const auto& option : panel->options())
        values.push_back(option->value());
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 3, 4, 5}))
        << "the reading sort belongs to language 1 only";

    // Where the held key ends is left open; it has to have moved. The loop below then taps its way
    // to command 2 from whichever row that is.
    Hold(KeyCode::RightArrow, 40);
    EXPECT_NE(panel->mainIndex(), 0) << "the held key moved on";
    while (panel->mainIndex() != 2)
        Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);
    ASSERT_EQ(panel->mode(), CommandListPanel::kSubList);
    EXPECT_TRUE(Command2Row().selected()) << "command 2 stays marked under the sub-list";
    // OptionDescription takes an option's value, not its position. The sub-list opens on index 0,
    // whose value is 1.
    EXPECT_EQ(panel->description->text(), CommandListPanel::OptionDescription(1));

    // Ninety frames outlast the three moves to index 3, which shows that holding stops there,
    // while the fresh press below goes round to 0.
    Hold(KeyCode::DownArrow, 90);
    EXPECT_EQ(panel->subIndex(), 3) << "a held key stops at the final option";
    EXPECT_EQ(panel->description->text(), CommandListPanel::OptionDescription(5));
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(panel->subIndex(), 0) << "a fresh press on the final option wraps";
    // Down moves from index 0 to 1, whose value is 3, so the decision is the pair {2, 3}. Deciding
    // also closes the sub-list.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 3}}));
    EXPECT_EQ(panel->mode(), CommandListPanel::kMainList);
    // The row takes over the caption of the chosen option. RefreshCaptions then replaces it, so
    // the chosen name does not survive a refresh.
    EXPECT_EQ(Command2Row().label->text(), panel->options()[1]->caption());
    panel->RefreshCaptions();
    EXPECT_NE(Command2Row().label->text(), panel->options()[1]->caption());

    // Cancel in the sub-list goes back to the main list without a decision.
    Tap(KeyCode::Return);
    // The sub-list was reopened just before. Cancel must return to the main list with the earlier
    // decision still the single one recorded.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(panel->mode(), CommandListPanel::kMainList);
    EXPECT_EQ(decided.size(), 1u);
}

TEST_F(CommandListPanelTest, CursorMemoryKeepsTheMainRowAndClicksSelectThenDecide) {
    // ClickCommand takes a row position, while the decision reports the command id: row 1 is
    // command 3, hence the pair {3, 0}.
    panel->ClickCommand(1);
    EXPECT_EQ(panel->mainIndex(), 1);
    EXPECT_TRUE(decided.empty()) << "a first click moves";
    panel->ClickCommand(1);
    EXPECT_EQ(decided, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 0}}));

    // With cursor memory on, a reset leaves row 1 selected; with it off, the same call puts both
    // cursors back to 0. The option is held by a singleton, and the test ends with it off.
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    panel->ResetCursors();
    EXPECT_EQ(panel->mainIndex(), 1);
    game::ConfigManager::Instance().SetCursorMemoryOn(false);
    panel->ResetCursors();
    EXPECT_EQ(panel->mainIndex(), 0);
    EXPECT_EQ(panel->subIndex(), 0);
}

TEST_F(CommandListPanelTest, EachModePublishesItsGuideAndClicksStopWhileNotInteractable) {
    std::vector<std::vector<game::MessageRequest>> guides;
    panel->onGuide = [&guides](const std::vector<game::MessageRequest>& requests) {
        guides.push_back(requests);
    };
    game::PartyRules::AddItemById(1, 1);
    // Entering the sub-list and returning to the main list publish one guide each, so guides[0]
    // belongs to the sub-list and guides[1] to the main list.
    panel->SetMode(CommandListPanel::kSubList);
    panel->EnterMainList();
    ASSERT_EQ(guides.size(), 2u);
    for (const auto& guide : guides)
        ASSERT_EQ(guide.size(), 4u);
    // The keys are pointers, so the comparison is by identity and relies on FromSlot giving the
    // same action object for a slot each time.
    EXPECT_EQ(guides[0][0].keys, (std::vector<const game::InputAction*>{&game::InputAction::FromSlot(5),
                                                                        &game::InputAction::FromSlot(6)}));
    EXPECT_EQ(guides[1][0].keys, (std::vector<const game::InputAction*>{&game::InputAction::FromSlot(7),
                                                                        &game::InputAction::FromSlot(8)}));
    EXPECT_EQ(guides[1][3].keys, std::vector<const game::InputAction*>{&game::InputAction::FromSlot(3)});

    // Blocking clicks takes two things: the row's handler is emptied, and its label stops catching
    // the pointer. Both must come back when the panel is made interactable again.
    panel->SetInteractable(false);
    EXPECT_FALSE(panel->rows()[1]->click.onClick);
    EXPECT_FALSE(panel->rows()[1]->label->raycastTarget()) << "the label takes no pointer hits";
    panel->SetInteractable(true);
    // An ASSERT, because calling an empty std::function below would throw.
    ASSERT_TRUE(panel->rows()[1]->click.onClick);
    EXPECT_TRUE(panel->rows()[1]->label->raycastTarget());
    panel->rows()[1]->click.onClick();
    EXPECT_EQ(panel->mainIndex(), 1) << "a click on another row moves the cursor there";
}

}  // namespace

namespace {

// Adds what the plain fixture leaves out. The parts are attached after the panel was initialized,
// so the panel has to look up anchors, cursors and the window when it moves a cursor, not once at
// the start.
class CommandListCursorTest : public CommandListPanelTest {
protected:
    void SetUp() override {
        CommandListPanelTest::SetUp();
        for (const auto& row : panel->rows()) {
            row->anchorA = Child(row->gameObject(), "AnchorA");
            row->anchorB = Child(row->gameObject(), "AnchorB");
        }
        for (const auto& option : panel->options())
            option->view->anchor = Child(option->gameObject(), "Anchor");
        panel->mainCursor = MakeCursor("Main");
        panel->subCursor = MakeCursor("Sub");
        eng::GameObject* windowObject = Child(panel->gameObject(), "Window");
        window = windowObject->AddComponent<game::owned::InfoTextPanel>();
        window->label = Child(windowObject, "Text")->AddComponent<eng::Text>();
        window->emptyMarker = Child(windowObject, "Empty");
        panel->descriptionWindow = window;
    }
    // The constraint is what ties a cursor to an anchor, and Followed reads the result from it.
    static game::MenuCursor* MakeCursor(const char* name) {
        eng::GameObject* object = eng::GameObject::CreateUI(name);
        auto* cursor = object->AddComponent<game::MenuCursor>();
        cursor->constraint = object->AddComponent<eng::PositionConstraint>();
        return cursor;
    }
    // Gives the object of the constraint's first source, or null while the cursor follows nothing.
    static eng::GameObject* Followed(const game::MenuCursor* cursor) {
        return cursor->constraint->sourceCount() > 0
                   ? cursor->constraint->GetSource(0).sourceTransform->gameObject()
                   : nullptr;
    }

    game::owned::InfoTextPanel* window = nullptr;
};

TEST_F(CommandListCursorTest, TheCursorsSitOnTheirRowsAnchorsAndTheWindowShowsTheOptionNote) {
    game::PartyRules::AddItemById(1, 1);
    // Enters the main list again now that the cursors and the window exist, so they take part from
    // here on.
    panel->EnterMainList();
    Tap(KeyCode::RightArrow);
    ASSERT_EQ(panel->mainIndex(), 1);
    EXPECT_EQ(Followed(panel->mainCursor.get()), panel->rows()[1]->anchorA.get());
    EXPECT_TRUE(window->emptyMarker->activeSelf()) << "the main list has nothing to say";

    Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);  // command 2 opens the sort options
    ASSERT_EQ(panel->mode(), CommandListPanel::kSubList);
    // While the sub-list is open, the main cursor stays on the row of command 2, moved from anchor
    // A to anchor B and dimmed, and the second cursor takes over on the first option.
    EXPECT_EQ(Followed(panel->mainCursor.get()), panel->rows()[2]->anchorB.get()) << "parked on anchor B";
    EXPECT_TRUE(panel->mainCursor->IsDimmed());
    EXPECT_EQ(Followed(panel->subCursor.get()), panel->options()[0]->view->anchor.get());
    EXPECT_FALSE(window->emptyMarker->activeSelf());
    EXPECT_EQ(window->text(), CommandListPanel::OptionDescription(panel->options()[0]->value()));

    // The sub-cursor and the window text have to move together: both now belong to index 1.
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Followed(panel->subCursor.get()), panel->options()[1]->view->anchor.get());
    EXPECT_EQ(window->text(), CommandListPanel::OptionDescription(panel->options()[1]->value()));

    // The text set by the cursor move has to survive the unforced SetText on the locked window.
    window->SetLocked(true);
    window->SetText("ignored", false, false);
    EXPECT_EQ(window->text(), CommandListPanel::OptionDescription(panel->options()[1]->value()))
        << "a locked window takes forced texts only";
}

TEST_F(CommandListCursorTest, APanelWhosePrefabPlacesNoCursorsMakesThemOnItsFirstRowAndOption) {
    // Runs before the second panel's Initialize, which has to make two cursors of its own.
    cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
    // A second panel on the same rows and options, now with their anchors, and no cursors of its own.
    auto* own = eng::GameObject::CreateUI("OwnCommands")->AddComponent<CommandListPanelRecordingPanel>();
    // The layout, rows and options are shared with the first panel, so their anchors can be
    // compared directly. The cursors are left unset on purpose to reach the path that makes them.
    own->layout = panel->layout;
    for (const auto& row : panel->rows())
        own->placedRows.emplace_back(row.get());
    for (const auto& option : panel->options())
        own->placedOptions.emplace_back(option.get());
    own->Initialize();
    ASSERT_TRUE(own->mainCursor);
    ASSERT_TRUE(own->subCursor);
    EXPECT_NE(own->mainCursor.get(), own->subCursor.get());
    // The new cursors start as children of the first row's anchor A and the first option's anchor.
    EXPECT_EQ(own->mainCursor->transform()->parent(), panel->rows()[0]->anchorA->transform());
    EXPECT_EQ(own->subCursor->transform()->parent(), panel->options()[0]->view->anchor->transform());

    // A parent alone would leave the cursor on row 0. The followed anchor shows that the new
    // cursor has a working constraint and moves to row 1.
    own->ClickCommand(1);
    EXPECT_EQ(Followed(own->mainCursor.get()), panel->rows()[1]->anchorA.get()) << "the made cursor moves";
}

}  // namespace
