// The two-column record list: the cursor's moves over two columns (a fresh press wraps, a held key stops),
// pages that land on a page's top row, what the rows and the panel show, and decide, cancel and row clicks,
// an empty list refusing decide and a click naming no entry doing nothing.

#include "game/menu/grids/GridRecordList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MapScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/ListScrollRule.h"
#include "game/data/hooks/ListScrollRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/grids/GridRecordEntry.h"
#include "game/menu/grids/GridRecordRow.h"
#include "game/menu/grids/GridRecordRowParts.h"
#include "game/menu/grids/ListInfoPanel.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/UiScreenManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace {

using eng::KeyCode;

class GridRecordListTest : public map_screen_test::MapScreenFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the steps below rely on what it provides, such
        // as the scripted input.
        MapScreenFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Records");
        auto* info = map_screen_test::Child(root, "Panel")->AddComponent<game::ListInfoPanel>();
        info->firstObject = map_screen_test::Child(info->gameObject(), "First");
        // The label sits under firstObject, so hiding that object hides the description's text
        // with it.
        info->firstLabel = map_screen_test::Child(info->firstObject.get(), "Text")->AddComponent<eng::Text>();
        info->secondObject = map_screen_test::Child(info->gameObject(), "Second");
        info->headingLabel = map_screen_test::Child(info->gameObject(), "Heading")->AddComponent<eng::Text>();
        info->thirdLabel = map_screen_test::Child(info->gameObject(), "Third")->AddComponent<eng::Text>();
        info->fourthLabel = map_screen_test::Child(info->gameObject(), "Fourth")->AddComponent<eng::Text>();
        info->emptyLabel = map_screen_test::Child(info->gameObject(), "Empty")->AddComponent<eng::Text>();
        info->cursorParent = map_screen_test::Child(info->gameObject(), "CursorParent");
        info->upperIndicator = map_screen_test::Child(info->gameObject(), "Up")->AddComponent<eng::Image>();
        info->lowerIndicator = map_screen_test::Child(info->gameObject(), "Down")->AddComponent<eng::Image>();
        // The last argument gives the list two columns, the layout that all the cursor moves below
        // assume.
        game::RecyclingListView* view = list_test::MakeList(12, 4, 2);
        // The view reuses a fixed set of row objects for its entries, so each of them needs the
        // full set of parts before the list is opened.
        for (const eng::Ref<eng::RectTransform>& rect : view->rows) {
            eng::GameObject* row = rect->gameObject();
            auto* parts = row->AddComponent<game::GridRecordRowParts>();
            parts->firstObject = map_screen_test::Child(row, "A");
            parts->secondObject = map_screen_test::Child(row, "B");
            eng::GameObject* text = map_screen_test::Child(row, "Text");
            parts->textView = text->AddComponent<game::IconLabelView>();
            parts->textView->label = text->AddComponent<eng::Text>();
            parts->numberLabel = map_screen_test::Child(row, "Number")->AddComponent<eng::Text>();
            parts->numberCaption = map_screen_test::Child(row, "Caption")->AddComponent<eng::Text>();
            row->AddComponent<game::GridRecordRow>()->parts = parts;
        }
        info->listView = view;
        list = root->AddComponent<game::GridRecordList>();
        list->panel = info;
        list->cursor = Cursor(info->gameObject());
        // Initialize comes last, when the panel, its list view and the cursor are all linked.
        list->Initialize();
    }
    // Opens the list with count generated entries and forgets the decides and cancels recorded
    // before, so one test can open it several times and check each opening alone.
    void Open(int count, std::int32_t start = 0, bool numbers = true, bool description = false) {
        std::vector<game::GridRecordEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back({100 + i, "", "", i * 10, false});
        decided.clear();
        cancels = 0;
        list->Open(
            entries, start, numbers, description, false,
            [this](std::int32_t index) { decided.push_back(index); }, [this] { ++cancels; });
        // One step lets the list act on the opening before the test looks at it.
        Step();
    }
    // The list is ticked by hand after each frame, so it sees the input of the frame just run.
    // Running frames alone would not move it on.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            list->Tick();
        }
    }
    // Scripts the key for the coming frame and takes two steps, enough for the press to be read
    // and the list to show its result.
    void Tap(KeyCode key) {
        script->Tap(key, Next());
        Step(2);
    }
    std::int32_t Index() const { return list->cursor->Index(); }

    game::GridRecordList* list = nullptr;
    std::vector<std::int32_t> decided;
    int cancels = 0;
};

TEST_F(GridRecordListTest, FreshPressesMoveOverTwoColumnsAndWrapByColumn) {
    // Seven entries: rows [0, 1] [2, 3] [4, 5] [6].
    struct Move {
        std::int32_t from;
        KeyCode key;
        std::int32_t to;
    };
    // Up and down stay in their column: from 1, up wraps to 5, the end of column 1. Down from 5
    // goes to 6, as the last row has no second cell. Left and right move by one entry and wrap
    // over the whole list, so left from 0 gives 6 and right from 6 gives 0.
    const Move moves[] = {{1, KeyCode::UpArrow, 5},   {0, KeyCode::UpArrow, 6},   {5, KeyCode::DownArrow, 6},
                          {6, KeyCode::DownArrow, 0}, {3, KeyCode::DownArrow, 5}, {2, KeyCode::UpArrow, 0},
                          {0, KeyCode::LeftArrow, 6}, {6, KeyCode::RightArrow, 0}};
    Open(7);
    ASSERT_EQ(list->CurrentState(), game::GridRecordList::kRefreshed);
    for (const Move& move : moves) {
        // The cursor is put at each starting entry directly, so a failed move does not spoil the
        // cases after it.
        list->cursor->SetIndex(move.from);
        Tap(move.key);
        EXPECT_EQ(Index(), move.to) << "from " << move.from;
        // The entry's own selected flag must follow the cursor, since a move that changed only the
        // index would leave it behind.
        EXPECT_TRUE(list->entries()[static_cast<std::size_t>(move.to)].selected);
    }
}

TEST_F(GridRecordListTest, AHeldKeyStopsAtTheEnd) {
    Open(7, 2);
    // The key is held for 90 frames and 95 are run, so the hold is over before the next one
    // starts. From 2 the cursor goes to 1 and 0, and a repeat may not wrap on to 6.
    script->Hold(KeyCode::LeftArrow, Next(), Next() + 90);
    Step(95);
    EXPECT_EQ(Index(), 0);
    // Starts from 0, where the first hold ended, and passes through 2 and 4.
    script->Hold(KeyCode::DownArrow, Next(), Next() + 90);
    Step(95);
    // The press stepped down a row, the repeats went on to the last entry of column 0 and stopped.
    EXPECT_EQ(Index(), 6);
}

TEST_F(GridRecordListTest, PagesLandOnThePageTopRow) {
    // The result is the first entry of the index's row, but no later than the top of the last full
    // page. For 15 of 20 entries with 8 to a page, the row starts at 14 and the limit is 20 - 8 =
    // 12. Index 5 gives 4, and a list shorter than a page gives 0.
    EXPECT_EQ(game::GridRecordList::PageTopIndex(15, 8, 20), 12);
    EXPECT_EQ(game::GridRecordList::PageTopIndex(4, 8, 20), 4);
    EXPECT_EQ(game::GridRecordList::PageTopIndex(5, 8, 20), 4);
    EXPECT_EQ(game::GridRecordList::PageTopIndex(3, 8, 5), 0);
    Open(20, 3);
    // X goes one page of eight forward, and Z below goes one back.
    Tap(KeyCode::X);
    EXPECT_EQ(Index(), 10) << "3 + 8 = 11, its row's top";
    list->cursor->SetIndex(14);
    // 14 + 8 = 22 is past the end, so 19 is used. Its row starts at 18, and the last page's top
    // brings that down to 12.
    Tap(KeyCode::X);
    EXPECT_EQ(Index(), 12) << "clamped to 19, then the last page's top";
    // 12 - 8 = 4, which is already the first entry of its row.
    Tap(KeyCode::Z);
    EXPECT_EQ(Index(), 4);
}

TEST_F(GridRecordListTest, NumbersHideWhenOffAndTheDescriptionFollowsTheCursor) {
    Open(3, 0, false, false);
    for (const eng::Ref<eng::RectTransform>& rect : list->panel->listView->rows) {
        const auto* parts = rect->gameObject()->GetComponent<game::GridRecordRowParts>();
        // Three entries do not fill all the row objects. The unused ones are hidden and say
        // nothing about the number setting.
        if (!rect->gameObject()->activeSelf())
            continue;
        EXPECT_FALSE(parts->numberLabel->gameObject()->activeSelf());
        EXPECT_FALSE(parts->numberCaption->gameObject()->activeSelf());
    }
    EXPECT_FALSE(list->panel->firstObject->activeSelf());
    Open(3, 0, true, true);
    EXPECT_TRUE(list->panel->firstObject->activeSelf());
    // One visible number is enough here, because row objects without an entry need not show
    // theirs.
    bool numberShown = false;
    for (const eng::Ref<eng::RectTransform>& rect : list->panel->listView->rows)
        numberShown = numberShown || rect->gameObject()
                                         ->GetComponent<game::GridRecordRowParts>()
                                         ->numberLabel->gameObject()
                                         ->activeSelf();
    EXPECT_TRUE(numberShown);
}

TEST_F(GridRecordListTest, DecideCancelAndClicksReachTheOpener) {
    Open(4, 1);
    Tap(KeyCode::Return);
    // The opener receives the index, 1, and not the entry's id, 101.
    EXPECT_EQ(decided, std::vector<std::int32_t>{1});
    // Deciding also asks the list to finish. The check is on the requested state, which is
    // separate from the current one.
    EXPECT_EQ(list->RequestedState(), game::GridRecordList::kFinished);

    // Opening again after a decide must give a list that reads input once more.
    Open(4, 1);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(decided.empty());

    // A click on another entry moves the cursor there; a second click decides it; an unknown id does nothing.
    Open(4, 0);
    // Clicks name an entry by id, and 102 is found at index 2. The cursor was on 0, so this first
    // click only moves it.
    list->OnRowClicked(102);
    EXPECT_EQ(Index(), 2);
    EXPECT_TRUE(decided.empty());
    // The ids run from 100 to 103, so 999 matches none of them.
    list->OnRowClicked(999);
    EXPECT_EQ(Index(), 2);
    EXPECT_TRUE(decided.empty());
    // The cursor is already on this entry, so the click counts as a decide and reports index 2.
    list->OnRowClicked(102);
    EXPECT_EQ(decided, std::vector<std::int32_t>{2});
}

TEST_F(GridRecordListTest, AnEmptyListShowsItsNoteAndRefusesDecide) {
    Open(0);
    EXPECT_TRUE(list->panel->emptyLabel->gameObject()->activeSelf());
    EXPECT_FALSE(list->cursor->gameObject()->activeSelf());
    // Both keys are tried because each could go wrong without entries: decide could report an
    // index that does not exist, and down could move or wrap over a count of zero.
    Tap(KeyCode::Return);
    Tap(KeyCode::DownArrow);
    EXPECT_TRUE(decided.empty());
    // A decide that was accepted would have asked the list to finish, so staying in this state
    // shows that it was refused.
    EXPECT_EQ(list->CurrentState(), game::GridRecordList::kRefreshed);
    EXPECT_EQ(Index(), 0);
    // Opening with entries must take the note away again, since the same panel is used for both.
    Open(2);
    EXPECT_FALSE(list->panel->emptyLabel->gameObject()->activeSelf());
}

TEST_F(GridRecordListTest, TheDescriptionShowsWithoutItsIconTag) {
    // The message table is a single shared object that may exist already, so one is made only when
    // there is none.
    if (!game::MessageTable::HasInstance())
        eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    // An existing text under this key would be kept, so the key must be one that nothing else
    // adds. The text starts with an icon tag between colons, which the label must leave out.
    game::MessageTable::Instance()->AddIfAbsent("test.record.blade", ":sword:A fine blade");
    // Calls the list directly, because the entries made by the Open helper have no text ids. The
    // callbacks may be null here, as nothing is decided or cancelled.
    list->Open({{100, "", "test.record.blade", 5, false}, {101, "", "", 6, false}}, 0, true, true, false,
               nullptr, nullptr);
    Step();
    EXPECT_EQ(list->panel->firstLabel->text(), "A fine blade");
}

TEST_F(GridRecordListTest, HidingTheCursorWatcherHidesTheCursor) {
    auto* watcher =
        map_screen_test::Child(list->gameObject(), "Watcher")->AddComponent<game::UiComponentRef>();
    list->cursorWatcher = watcher;
    // The first Initialize ran in SetUp when there was no watcher. It is run again so that the
    // list takes notice of the one just set.
    list->Initialize();
    Open(4);
    ASSERT_TRUE(list->cursor->gameObject()->activeSelf());
    // No step follows before the check, so the cursor must follow the watcher at once and not on
    // the list's next tick.
    watcher->gameObject()->SetActive(false);
    EXPECT_FALSE(list->cursor->gameObject()->activeSelf());
    watcher->gameObject()->SetActive(true);
    EXPECT_TRUE(list->cursor->gameObject()->activeSelf());
}

// Supplies the scroll rule with a fixed answer chosen by the test, so both answers can be tried
// without the real rule.
class ListScrolling final : public game::ListScrollRuleProvider {
public:
    explicit ListScrolling(bool keeps) : keeps_(keeps) {}
    std::int32_t VariantId() const override { return 0; }
    bool KeepsListScrolling() const override { return keeps_; }

private:
    bool keeps_;
};

TEST_F(GridRecordListTest, VerticalScrollingIsOffOnlyUnderTheScreenRuleWhereTheListMaySwitch) {
    auto* screens = eng::GameObject::Create("Screens")->AddComponent<game::UiScreenManager>();
    // This is the hub's shared rule, not a copy, so a provider set here stays in force until it is
    // replaced.
    game::ListScrollRule& rule = game::ServiceHub::Instance().GetSideHook<game::ListScrollRule>();
    enum class Provider { None, Keeps, Switches };
    struct Case {
        bool flag;
        Provider provider;
        bool vertical;
    };
    // Scrolling is switched off only when the flag is set and a provider says that the list does
    // not keep it. The flag without a provider leaves it on, and so does such a provider without
    // the flag.
    const Case cases[] = {{false, Provider::None, true},
                          {false, Provider::Switches, true},
                          {true, Provider::None, true},
                          {true, Provider::Keeps, true},
                          {true, Provider::Switches, false}};
    for (const Case& c : cases) {
        // Flag and provider are both set before the list is opened, so that the opening already
        // works under the case's rule.
        screens->scrollRuleFlag = c.flag;
        if (c.provider == Provider::None)
            rule.SetProvider(nullptr);
        else
            rule.SetProvider(std::make_shared<ListScrolling>(c.provider == Provider::Keeps));
        Open(20);
        EXPECT_EQ(list->panel->listView->scrollRect->vertical, c.vertical)
            << c.flag << " " << static_cast<int>(c.provider);
        // Closing the list lets the next case open it afresh under its own rule.
        list->Close();
    }
    // The rule outlives this test, so its provider is cleared to keep the last case from affecting
    // lists opened later.
    rule.SetProvider(nullptr);
}

}  // namespace
