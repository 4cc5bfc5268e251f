/*
 * Runs a compact entry list through held keys, fresh presses and row clicks, and checks its
 * cursor, its decide callback and its recorded sounds. Show fills the provider, hands the list
 * over with SetData and puts the cursor on the first row. The tests then drive Update or
 * OnRowClicked.
 */
#include "game/menu/party/CompactEntryListPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/menu/party/EntryListView.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using Panel = member_menu_test::Recording<game::CompactEntryListPanel>;

class CompactEntryListPanelTest : public MemberMenuFixture {
protected:
    void SetUp() override {
        MemberMenuFixture::SetUp();
        panel = eng::GameObject::CreateUI("Compact")->AddComponent<Panel>();
        panel->view = MakeView<game::EntryListView>();
        panel->Setup();
        panel->onDecide = [this](const auto&) { ++decided; };
    }
    // A count of 0 leaves the provider's list empty, so the panel has no row to move to or decide.
    void Show(int count) {
        auto lists = InstallOwnLists();
        for (int id = 1; id <= count; ++id)
            lists->list.push_back(Entry(id, 0));
        panel->SetData(Character(panel_test::kAda), Category(panel_test::kArts));
        panel->SetIndex(0);
    }
    void Update() { panel->Update(false, false); }

    Panel* panel = nullptr;
    int decided = 0;
};

TEST_F(CompactEntryListPanelTest, AHeldKeyStaysOnTheFinalRowWithASoundPerStepAndAFreshPressWraps) {
    Show(3);
    Hold([this] { Update(); }, KeyCode::S, 60);
    EXPECT_EQ(panel->cursor->Index(), 2);
    // Row 0 to row 2 takes only two moves, so more than three sounds means that the repeats on the
    // final row sound too.
    EXPECT_GT(std::count(panel->played.begin(), panel->played.end(), 2), 3) << "sound 2 on each repeat";
    Tap([this] { Update(); }, KeyCode::S);
    EXPECT_EQ(panel->cursor->Index(), 0);
    Tap([this] { Update(); }, KeyCode::Return);
    EXPECT_EQ(decided, 1);
}

TEST_F(CompactEntryListPanelTest, AnEmptyListIgnoresMovesAndRefusesADecide) {
    Show(0);
    Tap([this] { Update(); }, KeyCode::S);
    EXPECT_EQ(panel->cursor->Index(), 0);
    EXPECT_TRUE(panel->played.empty());
    Tap([this] { Update(); }, KeyCode::Return);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(panel->played.back(), 4);
}

TEST_F(CompactEntryListPanelTest, AClickMovesTheCursorAndAClickOnItsRowDecidesAsTheKeyDoesInBrowseMode) {
    Show(3);
    // This passes true where the Update helper passes false, and the clicks below still decide as
    // in browse mode.
    panel->Update(true, false);
    // Cleared so that the exact comparison below sees the first click's sound alone.
    panel->played.clear();
    panel->OnRowClicked(panel->entries[2]);
    EXPECT_EQ(panel->cursor->Index(), 2);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(panel->played, (std::vector<std::int32_t>{2}));
    panel->OnRowClicked(panel->entries[2]);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(panel->decided, panel->entries[2]);
    EXPECT_EQ(panel->played.back(), 2) << "a browse-mode decide has its sound";
}

}  // namespace
