/*
 * Drives a command entry list through simulated key presses and checks where its cursor lands,
 * what it reports and which sound it plays. The fixture joins the list to a window view, runs
 * Setup and gathers the callbacks' outcome in `decided` and `cancelled`. The key tests first fill
 * the entry provider, then call SetData, which reads it, then SetCursorIndex, and only then send
 * keys. The other tests look at the usability flags and the window's texts directly.
 */
#include "game/menu/party/CommandEntryList.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/party/EntryListWindowView.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using List = member_menu_test::Recording<game::CommandEntryList>;

class CommandEntryListTest : public MemberMenuFixture {
protected:
    void SetUp() override {
        MemberMenuFixture::SetUp();
        list = eng::GameObject::CreateUI("List")->AddComponent<List>();
        window = MakeView<game::EntryListWindowView>();
        window->partB = eng::GameObject::CreateUI("PartB");
        window->placeholder = eng::GameObject::CreateUI("Placeholder");
        window->upArrow = eng::GameObject::CreateUI("Up");
        window->downArrow = eng::GameObject::CreateUI("Down");
        // Setup writes the title and hides the arrows through the view, so the view and its parts
        // must be in place before it runs.
        list->view = window;
        list->Setup();
        list->onDecide = [this](const auto& entry) { decided.push_back(entry); };
        list->onCancel = [this] { ++cancelled; };
    }
    // The character's own list of the command: eight entries, all usable.
    void ShowEight() {
        // The provider claims an own list for any character, so Ada's sample entries play no part.
        // It must be filled before SetData, which takes the list from it.
        auto lists = InstallOwnLists();
        for (int id = 1; id <= 8; ++id)
            lists->list.push_back(Entry(id, 0));
        list->SetData(Character(panel_test::kAda), Category(panel_test::kArts));
        list->SetCursorIndex(0);
    }
    std::int32_t Index() const { return list->cursor->Index(); }
    void Press(KeyCode key, bool useMode = false, bool second = false) {
        Tap([this, useMode, second] { list->UpdateInput(useMode, second); }, key);
    }

    List* list = nullptr;
    game::EntryListWindowView* window = nullptr;
    std::vector<std::shared_ptr<game::IdPairRecord>> decided;
    int cancelled = 0;
};

TEST_F(CommandEntryListTest, AFreshPressWrapsWithinTheColumnOfTheThreeColumnGrid) {
    ShowEight();
    ASSERT_EQ(list->CountVisibleRows(), 8);
    struct Case {
        std::int32_t from;
        KeyCode key;
        std::int32_t to;
    };
    // Eight entries fill the grid rows 0-2, 3-5 and 6-7, so the third column is one entry shorter.
    // Down from 5 would be 8, which does not exist, so it wraps to 2; up from 0 goes to 6, the
    // bottom of its column. Left and right wrap over the whole list instead: left of 0 is 7.
    for (const Case& c :
         {Case{1, KeyCode::W, 7}, Case{7, KeyCode::S, 1}, Case{5, KeyCode::S, 2}, Case{0, KeyCode::W, 6},
          Case{4, KeyCode::W, 1}, Case{2, KeyCode::S, 5}, Case{0, KeyCode::A, 7}, Case{7, KeyCode::D, 0}}) {
        list->SetCursorIndex(c.from);
        Press(c.key);
        EXPECT_EQ(Index(), c.to) << "from " << c.from;
        EXPECT_EQ(list->played.back(), 2);
    }
}

TEST_F(CommandEntryListTest, AHeldKeyStopsAtTheFinalEntry) {
    ShowEight();
    list->SetCursorIndex(1);
    // The cursor goes 1, 4, 7 and stays there, whereas a fresh press of the same key on 7 goes
    // back to 1.
    Hold([this] { list->UpdateInput(false, false); }, KeyCode::S, 60);
    EXPECT_EQ(Index(), 7) << "down by grid rows, then to the final entry, no wrap";
}

TEST_F(CommandEntryListTest, DecideTakesUsableEntriesAndInUseModeOnlyCompleteOnes) {
    LimitTo(10);
    auto lists = InstallOwnLists();
    // Against the limit of 10, ability 1 with count 10 is complete and ability 2 with count 4 is
    // not.
    lists->list = {Entry(1, 10), Entry(2, 4)};
    list->SetData(Character(panel_test::kAda), Category(panel_test::kArts));
    list->SetCursorIndex(1);
    Press(KeyCode::Return);
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0]->GetFirst()->GetId(), 2);
    // Calling back() on an empty vector is undefined, so emptiness is tested first.
    EXPECT_TRUE(list->played.empty() || list->played.back() != 4) << "a usable entry: no refusal";
    Press(KeyCode::Return, true);
    EXPECT_EQ(decided.size(), 1u) << "in use mode an entry not complete is refused";
    EXPECT_EQ(list->played.back(), 4);
    list->SetCursorIndex(0);
    Press(KeyCode::Return, true);
    ASSERT_EQ(decided.size(), 2u) << "a complete one is taken";
    EXPECT_EQ(list->played.back(), 2);
    EXPECT_TRUE(list->cursor->IsDimmed()) << "the cursor stays on it as a marker";
    Press(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(list->played.back(), 902);
}

TEST_F(CommandEntryListTest, AnIdListedTwiceKeepsTheUsabilityOfItsFirstPlace) {
    LimitTo(10);
    auto dorn = Character(panel_test::kDorn);
    // Ember complete, and Ember again in progress.
    dorn->Pairs() = {Entry(7, 10), Entry(7, 4)};
    list->SetData(dorn, Category(panel_test::kProgress));
    ASSERT_EQ(list->entries.size(), 2u);
    EXPECT_TRUE(list->IsUsable(list->entries[0]));
    EXPECT_TRUE(list->IsUsable(list->entries[1])) << "the first place's flag is kept, not overwritten";
}

TEST_F(CommandEntryListTest, TheWindowShowsItsTitleAndThePlaceholderWhileTheEntryHasNoDescription) {
    // The set-up: the title with its text, the second part shown, the arrows hidden.
    EXPECT_EQ(window->valueCaption->text(), Message(game::MessageKeys::EntryListValue));
    EXPECT_TRUE(window->partB->activeSelf());
    EXPECT_FALSE(window->upArrow->activeSelf());
    EXPECT_FALSE(window->downArrow->activeSelf());

    auto lists = InstallOwnLists();
    auto bare = Entry(1, 0);
    // The description comes from the entry's second record, so removing that record is enough to
    // bring up the placeholder.
    bare->SetSecond(nullptr);  // an entry without a description
    lists->list = {Entry(1, 0), bare};
    list->SetData(Character(panel_test::kAda), Category(panel_test::kArts));
    list->SetCursorIndex(0);
    ASSERT_FALSE(list->entries[0]->GetSecondDescriptionKey().empty())
        << "the sample's entry has a description";
    EXPECT_FALSE(window->description->text().empty());
    EXPECT_FALSE(window->placeholder->activeSelf());
    list->SetCursorIndex(1);
    EXPECT_EQ(window->description->text(), "");
    EXPECT_TRUE(window->placeholder->activeSelf());
}

}  // namespace
