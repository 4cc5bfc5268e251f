/*
 * Exercises a shop's item list: filling it for buying or selling, moving its cursor by key and
 * click, deciding, cancelling, and the slide that brings a window in. SetUp follows a chain that
 * must keep its order: the name map gives the row prefab's name, the registry turns the name into
 * an address, a recipe is registered under that address and loaded, and only then does Initialize
 * make rows. Callbacks gather decisions, descriptions and cancels, and a test weighs them against
 * the sounds in played. The tests call UpdateInput themselves through Step.
 */
#include "game/menu/title/ShopItemList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/title/ShopItemRow.h"
#include "game/menu/title/ShopItemRowView.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using game::title::ShopItemList;
using game::title::ShopItemRow;
using testing_support::Child;

// The key finds the prefab's name in the name map. SetUp then checks that the registry gives that
// name the address below, under which the recipe is registered.
constexpr const char* kListRowKey = "shop_items_row";
constexpr const char* kListRowAddress = "ui/prefabs/ui_menu_window/MenuA/Window/KeyShopItemsRow";
// The sample's Herb Tonic, Mana Draught and Clearwater (kind 1).
constexpr std::int32_t kListTonic = 1;
constexpr std::int32_t kListDraught = 2;
constexpr std::int32_t kListWater = 3;

// Keeps requested sound ids in order, so that a silent decision can be told from one that plays a
// sound.
class ShopItemListRecording : public ShopItemList {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Returns the file's bytes unchanged, thanks to binary mode. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadShopSample(const std::string& file) {
    std::ifstream in(testing_support::SampleDataRoot() / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample's tables, cursors and input; the item row prefab of shop type 1 registered and loaded; a list
// set up over it (its 50 rows made).
class ShopItemListTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        // The user data is shared between tests, so items added by an earlier one would show up in
        // the counts.
        game::UserDataManager::Instance().Clear();
        cursor_test::LoadCursors(host, loader);
        // The sample names the row of shop type 1 among the menu windows' prefabs; the test's own recipe
        // builds it.
        game::NameMapTable::SetInstance(game::NameMapTable::FromJson(ReadShopSample("ui/name_map.json")));
        rowName =
            game::NameMapTable::Instance().GetName<eng::GameObject>(ShopItemList::kRowGroup, kListRowKey);
        ASSERT_FALSE(rowName.empty());
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(ReadShopSample("registry.json")));
        // If the registry gave another address, the recipe below would be registered where the
        // loader does not look.
        ASSERT_EQ(game::ObjectRegistry::Instance().GetAddress(ShopItemList::kRowGroup, rowName),
                  kListRowAddress);
        eng::PrefabCatalog::Register(kListRowAddress, [](eng::GameObject* root) {
            auto* parts = root->AddComponent<game::title::ShopItemRowView>();
            // Walks over pointers to the four text fields, so each assignment reaches the field in
            // the view itself.
            for (auto* text : {&parts->priceText, &parts->ownedText, &parts->equippedText, &parts->valueText})
                *text = Child(root, "Text")->AddComponent<eng::Text>();
            parts->ownedMark = Child(root, "Mark");
            parts->statusLabel = Child(root, "Status")->AddComponent<eng::Text>();
            parts->cursorAnchor = Child(root, "Anchor");
            parts->parkedAnchor = Child(root, "Parked");
            auto* row = root->AddComponent<ShopItemRow>();
            row->view = parts;
            auto* label = Child(root, "Name")->AddComponent<game::IconLabelView>();
            label->label = Child(label->gameObject(), "Text")->AddComponent<eng::Text>();
            label->icon = Child(label->gameObject(), "Icon")->AddComponent<eng::Image>();
            row->iconLabel = label;
        });
        // The load may take several frames. Initialize must wait for it, because making a row
        // throws while its prefab is not loaded.
        loader->TryLoadByName<eng::GameObject>(ShopItemList::kRowGroup, rowName, false);
        ASSERT_TRUE(
            host.RunUntil([&] { return loader->IsLoadedByName(ShopItemList::kRowGroup, rowName); }, 10));

        input_test::CreateInputObjects();
        Frames(1);
        // The tests press fixed keys (Return, Backspace, X, Z), which mean what they expect only
        // under the default bindings.
        game::KeyBindingSetup::ResetToDefaults();
        script = &eng::InputScript::Current();

        eng::GameObject* root = eng::GameObject::CreateUI("ShopList");
        list = root->AddComponent<ShopItemListRecording>();
        list->cursorParent = Child(root, "Cursors");
        list->onDecide = [this](std::int32_t id) { decided.push_back(id); };
        list->onCancel = [this] { ++cancelled; };
        list->onDescribe = [this](const std::string& text, bool) { described.push_back(text); };
        // The routine is stepped by hand and no frames run in between, so setupFrames counts its
        // pauses: one for each prepared row.
        eng::Routine setup = list->Initialize(1);
        while (setup.MoveNext())
            ++setupFrames;
    }
    // Removes the shared name map, so that a later test does not look names up in this sample.
    void TearDown() override { game::NameMapTable::SetInstance(nullptr); }

    game::RecordHolder Entry(std::int32_t contentId, std::int32_t price) const {
        game::RecordHolder entry;
        entry.Init(data->Get<game::ContentRecord>(contentId), 1, "Article",
                   "About " + std::to_string(contentId), price, 0, 0);
        return entry;
    }
    // `count` entries of the Herb Tonic at price 10, the first with the given id when asked.
    std::vector<game::RecordHolder> Entries(std::size_t count) const {
        // The entries are identical and share content id 1, so selecting id 1 matches the first
        // row and the cursor starts at index 0.
        return std::vector<game::RecordHolder>(count, Entry(kListTonic, 10));
    }
    // The frame runs before UpdateInput, so the list sees the keys of the frame just begun.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            list->UpdateInput(false);
        }
    }
    // The leading step separates this press from whatever key was down before, which makes it a
    // fresh press. The key is then set for the very frame that the second step runs.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, eng::Time::frameCount() + 1);
        Step();
    }
    // Returns the vector by value, so a test may drop entries from its copy while the user data
    // keeps them. The items themselves are still shared.
    static std::vector<std::shared_ptr<game::OwnedItem>> Owned() {
        return game::UserDataManager::Instance().GetItemsA();
    }
    // Counts through the made rows, hidden ones included, so a valid index does not mean that the
    // row is shown.
    ShopItemRow& Row(std::size_t i) { return *list->itemRows()[i]; }
    bool CursorShown() const { return list->cursor()->gameObject()->activeSelf(); }

    std::string rowName;
    eng::InputScript* script = nullptr;
    ShopItemListRecording* list = nullptr;
    int setupFrames = 0;
    std::vector<std::int32_t> decided;
    std::vector<std::string> described;
    int cancelled = 0;
};

TEST_F(ShopItemListTest, SetUpMakesFiftyHiddenRowsOneAFrameThenAHiddenCursor) {
    EXPECT_EQ(setupFrames, ShopItemList::kPreparedRows);
    ASSERT_EQ(list->itemRows().size(), 50u);
    for (const auto& row : list->itemRows())
        EXPECT_FALSE(row->gameObject()->activeSelf());
    ASSERT_NE(list->cursor(), nullptr);
    EXPECT_FALSE(CursorShown());
    EXPECT_THROW(ShopItemList::CreateItemRow(list->transform(), 4), eng::NullReferenceException)
        << "the row prefab of another shop type is not loaded";
}

TEST_F(ShopItemListTest, TheBuyListCountsTheOwnedItemsDimsWhatTheMoneyCannotPayAndGrowsPastFiftyRows) {
    game::PartyRules::AddItemById(kListDraught, 4);
    std::vector<game::RecordHolder> entries{Entry(kListTonic, 30), Entry(kListDraught, 10),
                                            Entry(kListWater, 60)};
    // The money is 50, against prices of 30, 10 and 60. The last argument is the content id to
    // select, here that of the third entry.
    list->ShowBuyList(entries, 50, true, kListWater);
    EXPECT_EQ(list->ShownRowCount(), 3);
    EXPECT_EQ(Row(1).view->ownedText->text(), "4");
    EXPECT_EQ(Row(0).view->ownedText->text(), "0");
    EXPECT_TRUE(Row(0).enabled());
    EXPECT_FALSE(Row(2).enabled()) << "60 is more than the 50 held";
    EXPECT_EQ(list->CursorIndex(), 2) << "the cursor stays on the selected article";
    EXPECT_TRUE(CursorShown());
    const auto clearwater = game::PartyRules::CreateOwnedItem(data->Get<game::ContentRecord>(kListWater), 0);
    ASSERT_NE(clearwater, nullptr);
    // The expected text is what an owned item of this content says of itself, not the entry's own
    // "About 3".
    EXPECT_EQ(described.back(), clearwater->GetDescription());
    EXPECT_EQ(Row(2).iconLabel->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed))
        << "a disabled selected row is described but not highlighted";

    list->ShowBuyList(entries, 50, true, 999);
    EXPECT_EQ(list->CursorIndex(), 0) << "an id no row has puts the cursor on the first row";

    // Five more entries than prepared rows, so the list has to make the missing ones. Passing
    // false hides the cursor even though there are rows to point at.
    list->ShowBuyList(Entries(55), 50, false, 0);
    EXPECT_EQ(list->itemRows().size(), 55u);
    EXPECT_EQ(list->ShownRowCount(), 55);
    EXPECT_FALSE(CursorShown());
}

TEST_F(ShopItemListTest, AnEmptyBuyListShowsNoCursorAndTakesNoDecideButCancel) {
    list->ShowBuyList(Entries(3), 50, true, kListTonic);
    // The second call hides the rows but does not destroy them, so row 0 still carries id 1 from
    // the first list.
    list->ShowBuyList({}, 50, true, kListTonic);
    EXPECT_FALSE(CursorShown());
    Tap(KeyCode::Return);
    EXPECT_TRUE(decided.empty()) << "the hidden first row's old id is not passed on";
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(list->leftByCancel());
    EXPECT_EQ(list->played, (std::vector<std::int32_t>{902}));
}

TEST_F(ShopItemListTest, AHeldKeyRepeatsFasterStopsAtTheEndAndAFreshPressWraps) {
    list->ShowBuyList(Entries(12), 50, true, kListTonic);
    // The frame that the next Step runs. The moves are noted relative to it, so 0 means the press
    // itself.
    const std::int64_t from = eng::Time::frameCount() + 1;
    script->Hold(KeyCode::DownArrow, from, from + 70);
    std::vector<std::int64_t> moves;
    std::int32_t last = list->CursorIndex();
    for (int i = 0; i < 70; ++i) {
        Step();
        if (list->CursorIndex() != last) {
            moves.push_back(eng::Time::frameCount() - from);
            last = list->CursorIndex();
        }
    }
    // Taking a frame as 1/60 s, the second move falls on frame 12: the wait has shrunk to 0.23 -
    // 12 x 0.0035 = 0.188 s and 0.2 s have passed, while on frame 11 it was 0.1915 s against 0.183
    // s. The gaps then narrow to 3 frames, which is the 0.05 s floor. Eleven moves take the cursor
    // from row 0 to row 11.
    EXPECT_EQ(moves, (std::vector<std::int64_t>{0, 12, 22, 30, 37, 42, 47, 51, 54, 57, 60}))
        << "0.23 s shrinking 0.0035 s a frame to 0.05 s; held, the cursor stops on the final row";
    EXPECT_EQ(list->CursorIndex(), 11);
    // Lets the held key come up; otherwise the next tap would not count as a fresh press and would
    // not wrap.
    Step(2);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(list->CursorIndex(), 0) << "a fresh press on the final row wraps";
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(list->CursorIndex(), 11);
}

TEST_F(ShopItemListTest, PageKeysMoveByElevenAndStopAtTheEnds) {
    struct Case {
        std::size_t rows;
        std::int32_t from;
        KeyCode key;
        std::int32_t to;
    };
    // With a page of 11, 45 + 11 = 56 is cut to 49, 5 + 11 = 16 to 11, and 5 - 11 = -6 to 0, while
    // 20 - 11 = 9 is a full page.
    for (const Case& c : {Case{50, 45, KeyCode::X, 49}, Case{12, 5, KeyCode::X, 11},
                          Case{12, 5, KeyCode::Z, 0}, Case{50, 20, KeyCode::Z, 9}}) {
        list->ShowBuyList(Entries(c.rows), 50, true, kListTonic);
        list->cursor()->SetIndex(c.from);
        list->played.clear();
        Tap(c.key);
        EXPECT_EQ(list->CursorIndex(), c.to) << c.rows << " rows from " << c.from;
        // One move sound, whether the page was full or cut short.
        EXPECT_EQ(list->played, (std::vector<std::int32_t>{2}));
    }
}

TEST_F(ShopItemListTest, AFirstClickSelectsARowAndASecondOnItDecidesSilently) {
    std::vector<game::RecordHolder> entries{Entry(kListTonic, 10), Entry(kListDraught, 10)};
    list->ShowBuyList(entries, 50, true, kListTonic);
    Row(1).click.Click();
    EXPECT_EQ(list->CursorIndex(), 1);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(list->played, (std::vector<std::int32_t>{2}));
    // The cursor is already on this row, so the click decides and passes on the row's content id,
    // 2.
    Row(1).click.Click();
    EXPECT_EQ(decided, (std::vector<std::int32_t>{kListDraught}));
    EXPECT_EQ(list->played.size(), 1u) << "deciding by click plays nothing";

    list->SetRowsInputValue(0);
    Row(0).click.Click();
    // The click was on row 0. Had it been taken, the cursor would have left row 1.
    EXPECT_EQ(list->CursorIndex(), 1) << "rows that take no clicks ignore them";
}

TEST_F(ShopItemListTest, SellingOutTheFinalRowMovesTheCursorUpUnlessTheListWasLeftByCancel) {
    game::PartyRules::AddItemById(kListTonic, 2);
    game::PartyRules::AddItemById(kListDraught, 1);
    game::PartyRules::AddItemById(kListWater, 1);
    list->ShowSellList(Owned(), true, kListTonic);
    ASSERT_EQ(list->ShownRowCount(), 3);
    // The list shows the items in the order they were added, so index 2 is the Clearwater.
    list->cursor()->SetIndex(2);

    // The final row sold out: the next list lacks it, the cursor steps up onto a shown row.
    auto rest = Owned();
    rest.pop_back();
    // Index 2 has no row in a list of two and id 3 is gone from it, so the cursor is pulled back
    // to 1, the new last row.
    list->ShowSellList(rest, true, kListWater);
    EXPECT_EQ(list->CursorIndex(), 1);

    // A row elsewhere sold out: the index stays, so it shows the following item.
    list->ShowSellList(Owned(), true, kListTonic);
    list->cursor()->SetIndex(0);
    auto withoutFirst = Owned();
    withoutFirst.erase(withoutFirst.begin());
    list->ShowSellList(withoutFirst, true, kListTonic);
    // Id 1 is no longer listed, but index 0 still has a row, now the Mana Draught's.
    EXPECT_EQ(list->CursorIndex(), 0);

    // Back after a cancel, a list that lacks the selected item starts on its first row; otherwise the index
    // stays.
    list->ShowSellList(Owned(), true, kListTonic);
    list->cursor()->SetIndex(2);
    // Id 999 matches no row, and the list was not left by cancel, so the index is kept, not reset.
    list->ShowSellList(Owned(), true, 999);
    EXPECT_EQ(list->CursorIndex(), 2);
    Tap(KeyCode::Backspace);
    // The same call as before the cancel. Only the flag set by Backspace differs, and it sends the
    // cursor to the first row.
    list->ShowSellList(Owned(), true, 999);
    EXPECT_EQ(list->CursorIndex(), 0);
    EXPECT_FALSE(list->leftByCancel()) << "the next list consumes the flag";
}

TEST_F(ShopItemListTest, AnEmptySellListShowsNoRowNorCursorAndCancelStillWorks) {
    list->ShowSellList({}, true, 0);
    EXPECT_EQ(list->ShownRowCount(), 0);
    // With no rows the cursor stays hidden although the list is active, and Return has nothing to
    // pass on.
    EXPECT_FALSE(CursorShown());
    Tap(KeyCode::Return);
    EXPECT_TRUE(decided.empty());
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);

    list->active = false;
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 2) << "an inactive list still takes cancel";
}

TEST_F(ShopItemListTest, TheSlideIsPlacedOnItsFirstFrameTurnedByTheTargetAndCompletesAfterTheMove) {
    eng::Transform* target = eng::GameObject::CreateUI("Sliding")->transform();
    // Half a turn about z flips the y axis: the offset (0, -100, 0) in the target's frame becomes
    // about (0, 100, 0) in its parent's, which is why the slide starts above and not below.
    target->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    // A position off the path, so x only reads 0 below if the routine itself placed the target.
    target->set_localPosition(eng::Vector3(7.0f, 7.0f, 0.0f));
    int completed = 0;
    eng::Routine slide = ShopItemList::SlideIn(target, eng::Vector3(0.0f, -100.0f, 0.0f),
                                               eng::Vector3(0.0f, 0.0f, 0.0f), [&] { ++completed; });
    Frames(1);
    ASSERT_TRUE(slide.MoveNext());
    EXPECT_NEAR(target->localPosition().x, 0.0f, 0.01f) << "placed on the first frame";
    EXPECT_GT(target->localPosition().y, 90.0f)
        << "the offset is in the target's own frame: turned half round";
    int resumptions = 1;
    bool running = true;
    // The limit of 200 ends the loop if the slide does not finish; running is then still true and
    // the check after the loop fails.
    while (running && resumptions < 200) {
        Frames(1);
        running = slide.MoveNext();
        ++resumptions;
        if (running)
            EXPECT_EQ(completed, 0);
    }
    EXPECT_FALSE(running);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(target->localPosition().y, 0.0f, 0.001f);
    // 0.7 s of frames, the frame that reaches the end, then the resumption that completes.
    const int frames = static_cast<int>(ShopItemList::kSlideSeconds / eng::Time::deltaTime() + 0.999f);
    // Adding 0.999 before the cast rounds up to whole frames. At 1/60 s a frame, 0.7 s gives 42,
    // so 42 to 44 resumptions pass.
    EXPECT_GE(resumptions, frames);
    EXPECT_LE(resumptions, frames + 2);
}

}  // namespace
