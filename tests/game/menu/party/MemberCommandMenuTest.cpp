/*
 * Drives a command menu on four hand-built rows with simulated keys and clicks, and checks its
 * cursor, row texts, row colours and callbacks. The fixture wires the window, label and rows
 * before it initialises the menu, then points the decide and cancel callbacks at its own fields.
 * The input tests hand over a character and entries and place the cursor before any input goes in.
 * One test installs a provider that decides which commands are usable, and hands the character
 * over again after changing it.
 */
#include "game/menu/party/MemberCommandMenu.h"

#include <gtest/gtest.h>

#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/CommandListProvider.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/party/CommandRowView.h"
#include "game/menu/party/CommandWindowView.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using game::CommandEntry;
using member_menu_test::Label;
using testing_support::Child;
using Menu = member_menu_test::Recording<game::MemberCommandMenu>;

// A variant whose characters all have their own command lists, each command listing `listed`.
class OwnCommands final : public game::CommandListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The character passed in is ignored, so each one gets the same list. The pair records are new
    // on each call, while listed holds borrowed pointers that must stay valid.
    EntryList GetCommands(const game::MasterRecord*) const override {
        EntryList list;
        for (const game::CommandRecord* record : listed)
            list.push_back(std::make_shared<game::IdPairRecord>(record, nullptr, 0));
        return list;
    }
    bool TestId(std::int32_t) const override { return true; }
    std::vector<const game::CommandRecord*> listed;
};

class MemberCommandMenuTest : public MemberMenuFixture {
protected:
    void SetUp() override {
        MemberMenuFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Menu");
        menu = root->AddComponent<Menu>();
        auto* window = Child(root, "Window")->AddComponent<game::CommandWindowView>();
        window->title = Label(window->gameObject(), "Title");
        window->number = Label(window->gameObject(), "Number");
        window->cursorParent = Child(window->gameObject(), "Cursor");
        menu->window = window;
        menu->entryLabel = Label(root, "Entry");
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* rowObject = Child(root, "Row");
            auto* row = rowObject->AddComponent<game::CommandRowView>();
            row->label = Label(rowObject, "Label");
            row->anchor = Child(rowObject, "Anchor");
            row->dimmedAnchor = Child(rowObject, "Dimmed");
            menu->rows.emplace_back(row);
        }
        menu->Initialize();
        menu->onDecide = [this](std::int32_t index) { decided.push_back(index); };
        menu->onCancel = [this] { ++cancelled; };
    }
    std::vector<CommandEntry> Commands(std::initializer_list<int> ids) const {
        std::vector<CommandEntry> entries;
        for (int id : ids)
            entries.push_back({CommandEntry::kCommand, Category(id)});
        return entries;
    }
    void Update() { menu->Tick(); }
    std::uint32_t RowColour(int row) const { return panel_test::Packed(menu->rows[row]->label->color()); }

    Menu* menu = nullptr;
    // One index per decide, in order, so a test sees both which row was decided and that it
    // happened just once.
    std::vector<std::int32_t> decided;
    int cancelled = 0;
};

TEST_F(MemberCommandMenuTest, AnEmptyListShowsOneGreyRowThatRefusesADecide) {
    menu->SetCharacter(Character(panel_test::kAda), {});
    menu->SelectRow(0);
    EXPECT_EQ(menu->CountVisibleRows(), 1);
    EXPECT_EQ(menu->rows[0]->label->text(), Message(game::MessageKeys::FieldNoticeSecondOnly));
    EXPECT_EQ(RowColour(0), game::UiColorTable::Get(game::UiColorTable::kDimmed));
    Tap([this] { Update(); }, KeyCode::Return);
    EXPECT_TRUE(decided.empty());
    // 4 is the number recorded for a refused decide. Cancel still works on the empty list and
    // records 902.
    EXPECT_EQ(menu->played.back(), 4);
    Tap([this] { Update(); }, KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(menu->played.back(), 902);
}

TEST_F(MemberCommandMenuTest, AHeldKeyStopsAtTheEndsAndOnlyAFreshPressWraps) {
    menu->SetCharacter(Character(panel_test::kAda), Commands({panel_test::kArts, panel_test::kMagic, 17}));
    menu->SelectRow(0);
    // Three rows have the indexes 0 to 2, so two moves reach the bottom. The 60 steps give a held
    // key ample time to run past it if nothing stopped the cursor.
    Hold([this] { Update(); }, KeyCode::S, 60);
    EXPECT_EQ(menu->CursorIndex(), 2) << "held Down stops on the bottom row";
    Tap([this] { Update(); }, KeyCode::S);
    EXPECT_EQ(menu->CursorIndex(), 0) << "a fresh press wraps";
    Tap([this] { Update(); }, KeyCode::W);
    EXPECT_EQ(menu->CursorIndex(), 2) << "and upwards";
    EXPECT_EQ(RowColour(2), game::UiColorTable::Get(game::UiColorTable::kHighlight));
    EXPECT_EQ(RowColour(0), game::UiColorTable::Get(game::UiColorTable::kNormalText));
    Tap([this] { Update(); }, KeyCode::Return);
    // The callback gets the row index, 2, and not the id 17 of the command on that row.
    EXPECT_EQ(decided, std::vector<std::int32_t>{2});
    EXPECT_EQ(menu->played.back(), 2);
}

TEST_F(MemberCommandMenuTest, InputIsReadOnlyInTheBrowsingState) {
    menu->SetCharacter(Character(panel_test::kAda), Commands({panel_test::kArts, panel_test::kMagic}));
    menu->SelectRow(0);
    // Set last, so the list and cursor are ready and only the state can be why the two keys do
    // nothing.
    menu->state = 0;
    Tap([this] { Update(); }, KeyCode::S);
    Tap([this] { Update(); }, KeyCode::Return);
    EXPECT_EQ(menu->CursorIndex(), 0);
    EXPECT_TRUE(decided.empty());
}

TEST_F(MemberCommandMenuTest, AClickMovesTheCursorAndASecondClickDecides) {
    // Two rows Ada may use (she owns arts, no spell, so a Magic row of hers is grey and refuses a decide).
    menu->SetCharacter(Character(panel_test::kAda), Commands({panel_test::kArts, panel_test::kArts}));
    menu->SelectRow(0);
    // The cursor is on row 0, so the first click on row 1 only moves it there. The next click
    // finds it already on that row and counts as a decide.
    menu->rows[1]->Click();
    EXPECT_EQ(menu->CursorIndex(), 1);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(menu->played.back(), 2);
    menu->rows[1]->Click();
    EXPECT_EQ(decided, std::vector<std::int32_t>{1});
}

TEST_F(MemberCommandMenuTest, EntriesBeyondTheRowsAreNotShownAndTheOptionRowHasItsText) {
    std::vector<CommandEntry> entries{{CommandEntry::kOptionRow, nullptr}};
    // The option row and five commands make six entries for four rows, so the last two have no row
    // to go on.
    for (const CommandEntry& entry : Commands({12, 13, 17, 12, 13}))
        entries.push_back(entry);
    menu->SetCharacter(Character(panel_test::kAda), entries);
    EXPECT_EQ(menu->CountVisibleRows(), 4);
    EXPECT_EQ(menu->rows[0]->label->text(), Message(game::MessageKeys::MemberOptionRow));
    // Without this, the comparison above would also pass if the message lookup and the label were
    // both empty.
    EXPECT_FALSE(menu->rows[0]->label->text().empty());
}

TEST_F(MemberCommandMenuTest, WithOwnCommandListsCommandSevenNeedsTheFormationAndAListedCommand) {
    auto provider = std::make_shared<OwnCommands>();
    game::ServiceHub::Instance().InstallProvider(provider);
    const auto grey = game::UiColorTable::Get(game::UiColorTable::kDimmed);
    menu->SetCharacter(Character(panel_test::kAda), Commands({7, panel_test::kArts}));
    EXPECT_EQ(RowColour(0), grey) << "nothing listed";
    EXPECT_EQ(RowColour(1), grey);
    // The installed provider is the same object the test holds, so filling its list is enough.
    // SetCharacter is then called again so that the rows are worked out anew.
    provider->listed = {data->Get<game::CommandRecord>(1)};
    menu->SetCharacter(Character(panel_test::kAda), Commands({7, panel_test::kArts}));
    EXPECT_NE(RowColour(0), grey) << "Ada is in the formation";
    EXPECT_NE(RowColour(1), grey);
    // The provider still lists a command, so the grey on row 0 comes from the formation alone.
    menu->SetCharacter(Character(2), Commands({7, panel_test::kArts}));
    EXPECT_EQ(RowColour(0), grey) << "Brann is not: command 7 stays grey";
    EXPECT_NE(RowColour(1), grey);
}

TEST_F(MemberCommandMenuTest, TheEntryLabelShowsItsTextWithoutItsIconTag) {
    menu->SetEntryText(":charm:Fire II");
    EXPECT_EQ(menu->entryLabel->text(), "Fire II");
}

}  // namespace
