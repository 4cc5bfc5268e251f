/*
 * Drives a record pick screen with scripted keys and row clicks, and checks its cursor, its state
 * number, the sounds it asks for and the (kind, id) pairs it hands to its owner. SetUp loads the
 * sample tables and builds the view by hand; Open then fills the user data's id list and opens the
 * screen with a callback that appends to results. Tap and Hold put keys on the input script and
 * run frames, so a check reads what the screen has settled on. Sounds and results both pile up
 * across taps; Open clears the sounds but leaves the results.
 */
#include "game/menu/title/RecordPickScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/title/RecordEntryRow.h"
#include "game/menu/title/RecordPickScreenView.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using game::title::RecordEntryRow;
using game::title::RecordPickScreen;
using Result = std::pair<std::int32_t, std::int32_t>;

// Diverts sound requests into a list in the order they come. Tests compare the whole list, so a
// sound too many fails as surely as a missing one.
class RecordingPickScreen : public RecordPickScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

eng::GameObject* PickChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// The sample's content records and texts, the input services, and a screen with four command rows and a
// record list of three columns over a 300 x 200 viewport (rows 40 apart); the item list is left out.
class RecordPickScreenTest : public InputFixture {
protected:
    void SetUp() override {
        master_test::InstallRegistry(testing_support::SampleDataRoot());
        game::ConfigManager::Instance().SetLanguageId(2);
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        auto* loader = managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        auto* messages = managers->AddComponent<game::MessageTable>();
        data->Initialize();
        eng::Coroutine load = data->StartCoroutine(data->LoadRoutine());
        // A failed ASSERT in SetUp makes googletest skip the test body, so no test runs against
        // half-loaded tables.
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        messages->Reset();
        // The same variable is reused for the second load. The lambda below captures it by
        // reference and so watches the message routine, not the finished data routine.
        load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        cursor_test::LoadCursors(host, loader);

        eng::GameObject* root = eng::GameObject::CreateUI("RecordPick");
        view = root->AddComponent<game::title::RecordPickScreenView>();
        view->root = root;
        view->listPanel = PickChild(root, "ListPanel");
        view->listCursorParent = PickChild(root, "ListCursor");
        view->upArrow = PickChild(root, "Up");
        view->downArrow = PickChild(root, "Down");
        // The tests rely on the row order: row 0 leads to the record list, row 1 is reported to
        // the owner as kind 1, and row 2 leads to the item list.
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* rowObject = PickChild(root, "Command" + std::to_string(i));
            auto* row = rowObject->AddComponent<game::owned::CommandRowView>();
            row->anchorA = PickChild(rowObject, "A");
            row->anchorB = PickChild(rowObject, "B");
            row->label = PickChild(rowObject, "Label")->AddComponent<eng::Text>();
            view->commandRows.emplace_back(row);
        }
        list = list_test::MakeList(12, 4, RecordPickScreen::kRecordColumns);
        list->transform()->SetParent(view->listPanel->transform(), false);
        for (const auto& rect : list->rows) {
            auto* row = rect->gameObject()->AddComponent<RecordEntryRow>();
            row->nameLabel = PickChild(rect->gameObject(), "Name")->AddComponent<eng::Text>();
            row->numberLabel = PickChild(rect->gameObject(), "Number")->AddComponent<eng::Text>();
            row->cursorAnchor = PickChild(rect->gameObject(), "Cursor");
            row->markerAnchor = PickChild(rect->gameObject(), "Marker");
        }
        view->recordList = list;
        screen = root->AddComponent<RecordingPickScreen>();
        screen->view = view;
        screen->Initialize();
    }

    void Open(std::vector<std::int32_t> ids, std::int32_t mode = 0, std::int32_t recordId = 0) {
        // The ids go in before the screen opens, since the call to Open does not carry them. The
        // sounds of opening are dropped at the end, so played holds just what the test's own keys
        // cause.
        game::UserDataManager::Instance().IntListB() = std::move(ids);
        screen->Open([this](std::int32_t kind, std::int32_t id) { results.emplace_back(kind, id); }, mode,
                     recordId);
        Frames(3);
        screen->played.clear();
    }
    void Tap(KeyCode key) {
        script->Tap(key, Next());
        // Several frames run after the press, so that a state change it starts has settled before
        // the caller checks.
        Frames(3);
    }
    void Hold(KeyCode key, int frames) {
        script->Hold(key, Next(), Next() + frames);
        // Runs three frames beyond the hold: a 60-frame hold takes 63, leaving the key released at
        // the end.
        Frames(frames + 3);
    }
    // The record list entered from the command menu, the cursor moved to `index`.
    void EnterRecords(std::vector<std::int32_t> ids, std::int32_t index) {
        Open(std::move(ids));
        Tap(KeyCode::Return);
        // State 4 is the record list, entered from the command menu's state 2. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(screen->CurrentState(), 4);
        screen->listCursor()->SetIndex(index);
        screen->played.clear();
    }
    std::int32_t ListIndex() const { return screen->listCursor()->Index(); }
    // Takes the first `count` ids of a table of 24, so `count` must lie between 0 and 24. The ids
    // have gaps, which keeps a position from passing for an id: Ids(7) is 1, 2, 3, 4, 11, 12, 13,
    // so index 5 holds id 12.
    static std::vector<std::int32_t> Ids(std::int32_t count) {
        static const std::vector<std::int32_t> kIds = {1,  2,  3,  4,  11, 12, 13, 14, 15, 16, 17, 21,
                                                       22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 51, 90};
        return {kIds.begin(), kIds.begin() + count};
    }

    game::title::RecordPickScreenView* view = nullptr;
    game::RecyclingListView* list = nullptr;
    RecordingPickScreen* screen = nullptr;
    // (kind, id) reports in order of arrival. The tests see kind 0 with a record id, 2 with an
    // item id, and 1 (a command), 3 (cancel in the command menu) and 4 (view mode ended) with id
    // 0.
    std::vector<Result> results;
};

TEST_F(RecordPickScreenTest, AnEmptyIdListGreysTheRecordRowAndChoosingItRefusesWithFour) {
    Open({});
    EXPECT_EQ(screen->CurrentState(), 2);
    const auto colour = [this](std::size_t row) { return view->commandRows[row]->label->color(); };
    EXPECT_EQ(colour(0), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    EXPECT_EQ(colour(1), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    EXPECT_EQ(colour(2), game::UiColorTable::GetColor(game::UiColorTable::kDimmed)) << "no second item list";
    Tap(KeyCode::Return);
    // 4 is the refusal sound; an accepted choice plays 2.
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(screen->CurrentState(), 2);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(view->listPanel->activeSelf());
}

TEST_F(RecordPickScreenTest, TheReportedCommandsAndCancelGoToTheOwnerAndKeepTheMenu) {
    Open(Ids(3));
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(results, (std::vector<Result>{{1, 0}, {3, 0}}));
    // One sound for each tap: 2 for the cursor step, 2 for the choice, 902 for the cancel.
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 2, 902}));
    EXPECT_EQ(screen->CurrentState(), 2);
}

TEST_F(RecordPickScreenTest, ColumnStepsWrapIntoTheSameColumnOnAFreshPressOnly) {
    // Seven records in three columns: 0 1 2 / 3 4 5 / 6.
    struct Case {
        KeyCode key;
        std::int32_t from;
        std::int32_t to;
    };
    // Column 1 holds only records 1 and 4, so Up from 1 wraps to 4. Column 0 also has the short
    // last row, so Up from 0 reaches 6. Up from 4 is a plain step to 1, and Left from 0 goes back
    // one record, round to the last.
    for (const Case& c :
         {Case{KeyCode::UpArrow, 1, 4}, Case{KeyCode::DownArrow, 5, 2}, Case{KeyCode::UpArrow, 0, 6},
          Case{KeyCode::DownArrow, 6, 0}, Case{KeyCode::UpArrow, 4, 1}, Case{KeyCode::LeftArrow, 0, 6}}) {
        EnterRecords(Ids(7), c.from);
        Tap(c.key);
        EXPECT_EQ(ListIndex(), c.to) << "from " << c.from;
        EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2}));
        // Cancel leaves the list for the command menu, so the next case starts from there.
        Tap(KeyCode::Backspace);
    }

    EnterRecords(Ids(7), 4);
    // The first move goes from 4 to 1. If the repeats wrapped as a fresh press does, the index
    // would go on switching between 4 and 1.
    Hold(KeyCode::UpArrow, 60);
    EXPECT_EQ(ListIndex(), 1) << "held up reaches the top row and stays there";
}

TEST_F(RecordPickScreenTest, APageMoveClampsAndNeverWraps) {
    EnterRecords(Ids(10), 2);
    // A page overshoots in both directions here: 2 forward stops at 9, the last of ten records,
    // and 9 back stops at 0.
    Tap(KeyCode::X);
    EXPECT_EQ(ListIndex(), 9);
    Tap(KeyCode::X);
    EXPECT_EQ(ListIndex(), 9);
    Tap(KeyCode::Z);
    EXPECT_EQ(ListIndex(), 0);
}

TEST_F(RecordPickScreenTest, DecidingARecordReportsItsIdAndRestsUntilTheOwnerActs) {
    EnterRecords(Ids(7), 0);
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);
    // The step right put the cursor on index 1, whose record id is 2. The owner gets the id, not
    // the index.
    EXPECT_EQ(results, (std::vector<Result>{{0, 2}}));
    EXPECT_EQ(screen->CurrentState(), 9);
    EXPECT_TRUE(view->commandRows[0]->click.onClick == nullptr)
        << "the command rows take no clicks in a list";
    // In state 9 neither key adds a report, so the owner keeps a single pick until it calls Close.
    Tap(KeyCode::Return);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(results.size(), 1u);
    screen->Close();
    EXPECT_EQ(screen->CurrentState(), 0);
    EXPECT_FALSE(view->root->activeSelf());
}

TEST_F(RecordPickScreenTest, ARowClickMovesTheCursorAndASecondClickPicks) {
    EnterRecords(Ids(7), 0);
    // GetRowById takes the position in the list, not the record id: 2 is the third entry, whose
    // record id is 3.
    auto* third = list->GetRowById(2)->GetComponent<RecordEntryRow>();
    third->Click();
    EXPECT_EQ(ListIndex(), 2);
    EXPECT_TRUE(results.empty());
    // The row is under the cursor by now, so the same click counts as a pick.
    third->Click();
    EXPECT_EQ(results, (std::vector<Result>{{0, 3}}));
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 2}));
}

TEST_F(RecordPickScreenTest, TheTopArrowHidesOnlyAtTheTopExactly) {
    EnterRecords(Ids(24), 0);
    // 24 records in three columns make eight rows; at 40 each that is 320 against a viewport of
    // 200, so there is something to scroll.
    ASSERT_TRUE(list->IsContentLargerThanViewport());
    struct Case {
        float position;
        bool up;
        bool down;
    };
    // Position 1 is the top and 0 the bottom. The two ends differ: the up arrow is still shown at
    // 0.9995, while the down arrow is already hidden at 0.0001.
    for (const Case& c : {Case{1.0f, false, true}, Case{0.9995f, true, true}, Case{0.5f, true, true},
                          Case{0.0001f, true, false}, Case{0.0f, true, false}}) {
        list->scrollRect->set_verticalNormalizedPosition(c.position);
        // Called directly, with no frame in between, so the arrows are judged on exactly the
        // position just set.
        screen->UpdateScrollArrows(list);
        EXPECT_EQ(view->upArrow->activeSelf(), c.up) << c.position;
        EXPECT_EQ(view->downArrow->activeSelf(), c.down) << c.position;
    }
}

TEST_F(RecordPickScreenTest, ViewModePreselectsTheRecordAndReportsKindFourOnce) {
    Open(Ids(7), RecordPickScreen::kViewMode, 12);
    // State 8 is view mode. Id 12 is the sixth of Ids(7), hence index 5 below.
    EXPECT_EQ(screen->CurrentState(), 8);
    EXPECT_EQ(ListIndex(), 5);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(ListIndex(), 5) << "view mode has no cursor movement";
    Tap(KeyCode::Return);
    // The report carries id 0 rather than the record's id 12: it tells the owner that viewing
    // ended, not that something was picked.
    EXPECT_EQ(results, (std::vector<Result>{{4, 0}}));
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(screen->CurrentState(), 2);

    // Open leaves results alone, so the first report would otherwise still be in the list.
    results.clear();
    Open(Ids(7), RecordPickScreen::kViewMode, 999);
    EXPECT_EQ(ListIndex(), 0) << "an id the list lacks preselects the first record";
    Tap(KeyCode::Backspace);
    EXPECT_EQ(results, (std::vector<Result>{{4, 0}}));
    // Cancel sends the same report as Return; only the sound differs, 902 instead of 2.
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{902}));
}

TEST_F(RecordPickScreenTest, AnIdTheTableLacksShowsAnEmptyRowThatIsRefused) {
    EnterRecords({12, 4242, 1}, 0);
    // The id 4242 is kept as an entry although the table has no record for it.
    ASSERT_EQ(screen->recordEntries().size(), 3u);
    auto* known = list->GetRowById(0)->GetComponent<RecordEntryRow>();
    // The rows do not follow the order of the input: 4242 was given second, yet its row is the
    // last.
    auto* unknown = list->GetRowById(2)->GetComponent<RecordEntryRow>();
    EXPECT_EQ(known->nameLabel->text(),
              game::MessageTable::Instance()->Get(screen->recordEntries()[0].nameKey, true));
    EXPECT_EQ(unknown->nameLabel->text(), "");
    // The cursor may rest on the empty row; the refusal comes only with Return.
    screen->listCursor()->SetIndex(2);
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4}));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(screen->CurrentState(), 4);
}

TEST_F(RecordPickScreenTest, TheItemListPicksAnItemOfTheSecondListByItsMasterId) {
    // The second list: a Herb Tonic, an emptied Mana Draught and a Bronze Sword (kind 2, never offered).
    game::UserDataManager::Instance().StoredItemsB() = {{1, 2}, {2, 0}, {11, 1}};
    Open(Ids(3));
    ASSERT_EQ(screen->itemEntries().size(), 1u);
    EXPECT_EQ(view->commandRows[2]->label->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), 6);
    EXPECT_EQ(screen->commandCursor()->Index(), 2);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(screen->CurrentState(), 2) << "cancel in a list goes back to the command menu";
    // The command cursor is still on row 2, so the first Return enters the item list again and the
    // second picks its single item.
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    EXPECT_EQ(results, (std::vector<Result>{{2, 1}}));
    // Two steps down, entering the list, the cancel (902), entering again and the pick.
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 2, 2, 902, 2, 2}));
    EXPECT_EQ(screen->CurrentState(), 9);
}

}  // namespace
