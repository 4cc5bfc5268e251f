/*
 * Runs the tabbed pick screen with real lists, tabs and sample records, and checks its states, its
 * sounds and the pairs it reports. SetUp loads the data and texts, builds four tabs and two lists,
 * and initializes the screen once its view is complete. A test then opens the screen with a list
 * of ids, clicks tabs or rows and lets a few frames pass, since the state follows a click only
 * after some frames. The reported pairs gather in one list across several openings, so their order
 * can be checked at the end.
 */
#include "game/menu/popups/TabbedPickScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/ValueCommandButton.h"
#include "game/menu/popups/ButtonRowGroup.h"
#include "game/menu/title/RecordEntryRow.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/ItemListRowView.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using game::popups::TabbedPickScreen;
using Result = std::pair<std::int32_t, std::int32_t>;

// Keeps the ids of requested sounds in order, so a test can compare the whole list and notice an
// extra sound as well as a missing one.
class RecordingTabbedScreen : public TabbedPickScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

eng::GameObject* TabbedChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// The sample's content records and texts, the input services, and a screen with four tabs, a record list and
// an item list.
class TabbedPickScreenTest : public InputFixture {
protected:
    void SetUp() override {
        // The registry has to point at the sample data before the master data is initialized and
        // loaded. The texts load after it, and the screen is built only when both coroutines have
        // finished.
        master_test::InstallRegistry(testing_support::SampleDataRoot());
        game::ConfigManager::Instance().SetLanguageId(2);
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        auto* loader = managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        auto* messages = managers->AddComponent<game::MessageTable>();
        data->Initialize();
        eng::Coroutine load = data->StartCoroutine(data->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        messages->Reset();
        load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        cursor_test::LoadCursors(host, loader);

        eng::GameObject* root = eng::GameObject::CreateUI("TabbedPick");
        view = root->AddComponent<game::popups::TabbedPickScreenView>();
        view->root = root;
        view->listArea = TabbedChild(root, "ListArea");
        view->listCursorAnchor = TabbedChild(root, "ListCursor");
        view->tabs = TabbedChild(root, "Tabs")->AddComponent<game::ButtonRowGroup>();
        // The order of creation is the tab's number: ClickTab uses the same index into the
        // buttons.
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* tabObject = TabbedChild(view->tabs->gameObject(), "Tab" + std::to_string(i));
            auto* tab = tabObject->AddComponent<game::ValueCommandButton>();
            tab->button = tabObject->AddComponent<eng::Button>();
            tab->caption = TabbedChild(tabObject, "Caption")->AddComponent<eng::Text>();
            view->tabs->buttons.emplace_back(tab);
        }
        view->firstList = game_list(root, "First");
        // The two lists need different row parts: a record row carries its labels itself, while an
        // item row reads them from a separate view component that is filled before the row gets
        // it.
        for (const auto& rect : view->firstList->rows) {
            auto* row = rect->gameObject()->AddComponent<game::title::RecordEntryRow>();
            row->nameLabel = TabbedChild(rect->gameObject(), "Name")->AddComponent<eng::Text>();
            row->numberLabel = TabbedChild(rect->gameObject(), "Number")->AddComponent<eng::Text>();
            row->cursorAnchor = TabbedChild(rect->gameObject(), "Cursor");
        }
        view->secondList = game_list(root, "Second");
        for (const auto& rect : view->secondList->rows) {
            auto* parts = rect->gameObject()->AddComponent<game::items::ItemListRowView>();
            eng::GameObject* name = TabbedChild(rect->gameObject(), "Name");
            parts->label = name->AddComponent<game::IconLabelView>();
            parts->label->label = TabbedChild(name, "Text")->AddComponent<eng::Text>();
            parts->countText = TabbedChild(rect->gameObject(), "Count")->AddComponent<eng::Text>();
            parts->button = rect->gameObject()->AddComponent<eng::Button>();
            rect->gameObject()->AddComponent<game::items::ItemListRow>()->view = parts;
        }
        screen = root->AddComponent<RecordingTabbedScreen>();
        // The view goes in before Initialize, when its tabs, lists and rows are all in place.
        screen->view = view;
        screen->Initialize();
    }

    // The shared helper builds the list on its own, so it is renamed and moved under the screen's
    // root here.
    static game::RecyclingListView* game_list(eng::GameObject* parent, const char* name) {
        game::RecyclingListView* list = list_test::MakeList(12, 4, 3);
        list->gameObject()->set_name(name);
        list->transform()->SetParent(parent->transform(), false);
        return list;
    }

    // The ids go into the user data first, because that is where the screen takes its first list
    // from. Three frames let the opening settle, and the sounds are cleared afterwards so that a
    // test sees only those of its own actions. The results are kept on purpose.
    void Open(std::vector<std::int32_t> ids, std::int32_t mode = 0, std::int32_t recordId = 0) {
        game::UserDataManager::Instance().IntListB() = std::move(ids);
        screen->Open([this](std::int32_t kind, std::int32_t id) { results.emplace_back(kind, id); }, mode,
                     recordId);
        Frames(3);
        screen->played.clear();
    }
    void ClickTab(std::int32_t tab) {
        // Click() reports whether the button took the click, so a tab that does not accept input
        // fails here and not in a later state check.
        ASSERT_TRUE(view->tabs->buttons[static_cast<std::size_t>(tab)]->button->Click());
        Frames(2);
    }
    eng::Color TabColour(std::int32_t tab) const {
        return view->tabs->buttons[static_cast<std::size_t>(tab)]->caption->color();
    }
    game::title::RecordEntryRow* RecordRow(std::int32_t index) const {
        // A row is null when the list has none for that index, and the null is passed on so that
        // the test can assert on it.
        eng::GameObject* row = view->firstList->GetRowById(index);
        return row != nullptr ? row->GetComponent<game::title::RecordEntryRow>() : nullptr;
    }

    game::popups::TabbedPickScreenView* view = nullptr;
    RecordingTabbedScreen* screen = nullptr;
    std::vector<Result> results;
};

TEST_F(TabbedPickScreenTest, BothListsEmptyGreyTheirTabsAndRefuseThem) {
    Open({});
    ASSERT_EQ(screen->CurrentState(), 2);
    const eng::Color grey = game::UiColorTable::GetColor(game::UiColorTable::kDimmed);
    const eng::Color normal = game::UiColorTable::GetColor(game::UiColorTable::kNormalText);
    EXPECT_EQ(TabColour(0), grey);
    EXPECT_EQ(TabColour(1), normal);
    EXPECT_EQ(TabColour(2), grey);
    EXPECT_EQ(TabColour(3), normal);
    for (std::int32_t tab : {0, 2}) {
        // The sounds are cleared for each tab, so the comparison means that this one click played
        // sound 4 and nothing else. The grey tabs still accept the click, and the refusal shows in
        // the sound and in the state staying at 2.
        screen->played.clear();
        ClickTab(tab);
        EXPECT_EQ(screen->played, std::vector<std::int32_t>{4}) << tab;
        EXPECT_EQ(screen->CurrentState(), 2) << tab;
    }
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(view->listArea->activeSelf());
}

// The callback's pairs: (0, id) and (2, id) for picks from the two lists, (1, 0) for tab 1, (3, 0) for a back
// from the tab row, and (4, 0) once after each pick; back from a list returns to the tab row, lists hidden.
TEST_F(TabbedPickScreenTest, EveryOutcomeReachesTheCallbackAndBackFromAListReturnsToTheTabRow) {
    // One stored item gives the second list its only row. Its first number, 1, is the id that
    // comes back in the pair (2, 1).
    game::UserDataManager::Instance().StoredItemsB() = {{1, 2}};
    Open({1, 11, 22});

    // Tab 1 reports its pair and leaves the screen usable, so tab 0 can be clicked straight
    // afterwards.
    ClickTab(1);
    ClickTab(0);
    ASSERT_EQ(screen->CurrentState(), 4);
    EXPECT_TRUE(view->listArea->activeSelf());
    EXPECT_TRUE(view->firstList->gameObject()->activeSelf());
    EXPECT_FALSE(view->secondList->gameObject()->activeSelf());
    screen->Back();
    Frames(2);
    EXPECT_EQ(screen->CurrentState(), 2) << "the tab row (state 1 passed on to its input)";
    EXPECT_FALSE(view->listArea->activeSelf());
    EXPECT_FALSE(view->firstList->gameObject()->activeSelf());
    EXPECT_FALSE(view->secondList->gameObject()->activeSelf());

    // A pick from the first list: the row of record 11.
    ClickTab(0);
    ASSERT_NE(RecordRow(1), nullptr);
    // Calls the row's click handler with the row's own id, as a click would. Index 1 is the second
    // of the ids 1, 11 and 22, so the pick is record 11.
    RecordRow(1)->click.onClick(RecordRow(1)->click.id);
    Frames(2);
    EXPECT_EQ(screen->CurrentState(), 9);

    // Opened again: the item list's pick.
    Open({1, 11, 22});
    ClickTab(2);
    ASSERT_EQ(screen->CurrentState(), 6);
    eng::GameObject* itemRow = view->secondList->GetRowById(0);
    ASSERT_NE(itemRow, nullptr);
    itemRow->GetComponent<game::items::ItemListRow>()->OnClick();
    Frames(2);
    EXPECT_EQ(screen->CurrentState(), 9);

    // And a back from the tab row.
    Open({1, 11, 22});
    ASSERT_EQ(screen->CurrentState(), 2);
    ClickTab(3);
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{902});
    // In order: tab 1 gives (1, 0); the back from the first list gives nothing; the record pick
    // gives (0, 11) and (4, 0); the item pick gives (2, 1) and (4, 0); tab 3 gives (3, 0) with no
    // (4, 0) after it.
    EXPECT_EQ(results, (std::vector<Result>{{1, 0}, {0, 11}, {4, 0}, {2, 1}, {4, 0}, {3, 0}}));
}

// Mode 1 opens the first list on the record asked for, or on its first row for an id it lacks; back from
// there reports (4, 0) and returns to the tab row.
TEST_F(TabbedPickScreenTest, APresetOpenStartsOnTheRecordOrTheFirstRow) {
    // Record 22 is the third id, so the cursor has to stand on index 2. State 8 sets this opening
    // apart from state 4, which a click on tab 0 leads to.
    Open({1, 11, 22}, TabbedPickScreen::kPresetMode, 22);
    ASSERT_EQ(screen->CurrentState(), 8);
    EXPECT_EQ(screen->listCursor()->Index(), 2);
    screen->Back();
    Frames(2);
    EXPECT_EQ(screen->CurrentState(), 2);
    // No record has the id 99 in this list, so the cursor falls back to index 0. This opening
    // reports nothing by itself, and the single (4, 0) below comes from the earlier Back.
    Open({1, 11, 22}, TabbedPickScreen::kPresetMode, 99);
    EXPECT_EQ(screen->listCursor()->Index(), 0);
    EXPECT_EQ(results, (std::vector<Result>{{4, 0}}));
}

}  // namespace
