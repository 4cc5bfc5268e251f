// The item list popup: the empty list's note, decide on the cursor's row and a move on another, the first of
// two items with one value, back, and the names shown without their markup.
#include "game/menu/save/ItemListPopup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/PickListEntry.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::ItemListPopup;
using game::ItemListRow;
using game::PickListEntry;
using testing_support::Child;

class RecordingItemList : public ItemListPopup {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class ItemListPopupTest : public EngineTest {
protected:
    void SetUp() override {
        cursor_test::LoadCursors(host);
        eng::GameObject* root = eng::GameObject::CreateUI("ItemList");
        popup = root->AddComponent<RecordingItemList>();
        auto* view = root->AddComponent<game::ItemListPopupView>();
        view->root = Child(root, "Root");
        view->descriptionRoot = Child(root, "Description");
        view->descriptionText = Child(view->descriptionRoot.get(), "Text")->AddComponent<eng::Text>();
        view->moneyRoot = Child(root, "Money");
        view->moneyText = Child(view->moneyRoot.get(), "Amount")->AddComponent<eng::Text>();
        view->emptyText = Child(root, "Empty")->AddComponent<eng::Text>();
        view->cursorParent = Child(root, "Cursors");
        view->backButton = Child(root, "Back")->AddComponent<eng::Button>();
        game::RecyclingListView* list = list_test::MakeList(10, 5, 1);
        list->transform()->SetParent(root->transform(), false);
        for (const auto& rect : list->rows) {
            eng::GameObject* object = rect->gameObject();
            auto* row = object->AddComponent<ItemListRow>();
            auto* parts = object->AddComponent<game::ItemPopupRowView>();
            parts->nameLabel = Child(object, "Name")->AddComponent<game::IconLabelView>();
            parts->nameLabel->label =
                Child(parts->nameLabel->gameObject(), "Label")->AddComponent<eng::Text>();
            parts->countText = Child(object, "Count")->AddComponent<eng::Text>();
            parts->captionText = Child(object, "Caption")->AddComponent<eng::Text>();
            parts->button = object->AddComponent<eng::Button>();
            parts->animator = object->AddComponent<eng::Animator>();
            row->view = parts;
        }
        view->scroll = list;
        popup->view = view;
        popup->Setup();
        popup->InitHooks();
    }
    void Open(std::vector<PickListEntry> items, std::int32_t start = 0) {
        popup->Open(
            std::move(items), start, true, true, false,
            [this](std::int32_t index) { decided.push_back(index); }, [this] { ++backs; });
        popup->Tick();
    }
    ItemListRow* Row(std::int32_t index) const {
        eng::GameObject* row = popup->view->scroll->GetRowById(index);
        return row != nullptr ? row->GetComponent<ItemListRow>() : nullptr;
    }
    static std::vector<PickListEntry> Items(std::initializer_list<std::int32_t> ids) {
        std::vector<PickListEntry> items;
        for (std::int32_t id : ids)
            items.emplace_back(id, "item " + std::to_string(id), "", id * 2);
        return items;
    }

    RecordingItemList* popup = nullptr;
    std::vector<std::int32_t> decided;
    int backs = 0;
};

TEST_F(ItemListPopupTest, AnEmptyListHidesTheCursorAndShowsItsNote) {
    Open({});
    EXPECT_TRUE(popup->view->root->activeSelf());
    EXPECT_TRUE(popup->view->emptyText->gameObject()->activeSelf());
    EXPECT_FALSE(popup->cursor()->gameObject()->activeSelf());
    EXPECT_FALSE(popup->view->moneyRoot->activeSelf());
    EXPECT_EQ(popup->CurrentState(), 2);
}

TEST_F(ItemListPopupTest, AClickOnTheCursorsRowDecidesAndOnAnotherMovesBothWithSoundTwo) {
    Open(Items({7, 8, 9}), 1);
    EXPECT_FALSE(popup->view->emptyText->gameObject()->activeSelf());
    ASSERT_NE(Row(2), nullptr);
    EXPECT_TRUE(popup->items()[1].flagA) << "the start row is selected";
    Row(2)->OnClick();
    EXPECT_EQ(popup->CursorIndex(), 2);
    EXPECT_TRUE(decided.empty());
    EXPECT_TRUE(popup->items()[2].flagA);
    EXPECT_FALSE(popup->items()[1].flagA);
    Row(2)->OnClick();
    EXPECT_EQ(decided, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(popup->requestedState(), 3);
    popup->Tick();
    EXPECT_TRUE(popup->IsClosed()) << "finished by the decide";
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{2, 2}));
}

TEST_F(ItemListPopupTest, OfTwoItemsWithOneValueTheFirstIsTakenAndBackPlays902) {
    Open(Items({5, 6, 5}), 1);
    popup->OnRowClicked(5);
    EXPECT_EQ(popup->CursorIndex(), 0) << "the first item of the value";
    popup->OnRowClicked(99);
    EXPECT_EQ(decided, (std::vector<std::int32_t>{0})) << "an unknown value is the first item's";
    popup->played.clear();
    popup->view->backButton->onClick.Invoke();
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{902}));
    EXPECT_EQ(backs, 1);
    // Released, the rows' clicks go nowhere.
    popup->Release();
    Row(1)->OnClick();
    EXPECT_EQ(decided.size(), 1u);
}

TEST_F(ItemListPopupTest, NamesShowWithoutTheirIconTagAndTheCountBeside) {
    std::vector<PickListEntry> items = Items({3});
    items[0].name = ":tonic:Herb Tonic";
    Open(items);
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(Row(0)->view->nameLabel->label->text(), "Herb Tonic");
    EXPECT_EQ(Row(0)->view->countText->text(), "6");
    EXPECT_EQ(Row(0)->value(), 3);
    EXPECT_TRUE(Row(0)->view->countText->gameObject()->activeSelf()) << "row parts on";
}

}  // namespace
