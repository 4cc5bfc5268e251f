// The pointer item storage screen over the booted sample, after the title's New Game and the opening, under a
// storage rule of the test's own that lets every item move (the sample's rule lets only item 135 move): the
// tabs, the rows, the quantity popup (a recording one), a move and its save, a move the rules refuse, the
// description toggle and the member rows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/StorableEntries.h"
#include "game/app/UiChild.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/PartsPanelView.h"
#include "game/menu/items/ValueTab.h"
#include "game/menu/owned/ItemStorageHost.h"
#include "game/menu/popups/IQuantityPopup.h"
#include "game/menu/popups/ItemStorageScreen.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/ItemListRowView.h"
#include "game/ui/managers/StorageMemberRow.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "support/EngineTest.h"

namespace {

using eng::KeyCode;
using game::ItemRowRecord;
using game::popups::ItemStorageScreen;

constexpr std::int32_t kTonic = 1;

// A quantity popup that records what it was opened with; the test answers for the player.
class RecordingPopup final : public game::popups::IQuantityPopup {
public:
    void Initialize() override { ++initialized; }
    void Open(const std::string& itemName, const std::string& captionKey, const std::string& messageKey,
              std::int32_t maximumCount, std::int32_t ownedCount, DecideAction onDecide,
              CancelAction onCancel) override {
        open = true;
        name = itemName;
        caption = captionKey;
        message = messageKey;
        maximum = maximumCount;
        count = ownedCount;
        decide = std::move(onDecide);
        cancel = std::move(onCancel);
    }
    void Close() override { open = false; }
    void Update() override { ++updates; }
    // The player's answer: the popup closes itself and reports.
    void Decide(std::int32_t quantity) {
        open = false;
        decide(quantity);
    }

    int initialized = 0;
    int updates = 0;
    bool open = false;
    std::string name;
    std::string caption;
    std::string message;
    std::int32_t maximum = -1;
    std::int32_t count = -1;
    DecideAction decide;
    CancelAction cancel;
};

// The screen with its sounds recorded.
class RecordingStorageScreen final : public ItemStorageScreen {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

class PointerItemStorageTest : public EngineTest {
protected:
    // Boots the sample, plays the title's New Game and the opening, and installs the movable rule.
    void StartGame() {
        boot_test::Boot(host);
        ASSERT_TRUE(host.RunUntil(
            [] { return game::ItemStorageHost::HasInstance() && boot_test::DataReady(); }, 900));
        eng::InputScript& input = eng::InputScript::Current();
        const std::int64_t start = eng::Time::frameCount();
        input.Tap(KeyCode::Space, start + 300);
        input.Hold(KeyCode::UpArrow, start + 330, start + 400);
        input.Tap(KeyCode::DownArrow, start + 420);
        input.Tap(KeyCode::Return, start + 440);
        ASSERT_TRUE(host.RunUntil(
            [this] { return Lines().find("Event 'opening' ended") != std::string::npos; }, 1500))
            << Lines();
        Frames(30);
        game::ServiceHub::Instance().InstallProvider(std::make_shared<boot_test::StorableEntries>());
    }

    // The bag holds exactly these (id, count) items; the storage is emptied.
    static void SetBag(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item != nullptr && item->GetKind() != 2)
                game::PartyRules::RemoveItemById(item->GetId(), item->GetCount());
        for (const auto& item : game::UserDataManager::Instance().GetItemsC())
            if (item != nullptr)
                game::PartyRules::RetrieveItem(item->GetId(), item->GetCount());
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item != nullptr && item->GetKind() != 2)
                game::PartyRules::RemoveItemById(item->GetId(), item->GetCount());
        for (const auto& [id, count] : items)
            game::PartyRules::AddItemById(id, count);
    }

    static std::int32_t CountIn(const std::vector<std::shared_ptr<game::OwnedItem>>& items, std::int32_t id) {
        std::int32_t count = 0;
        for (const auto& item : items)
            if (item != nullptr && item->GetId() == id)
                count += item->GetCount();
        return count;
    }
    static std::int32_t Owned(std::int32_t id) {
        return CountIn(game::UserDataManager::Instance().GetItemsA(), id);
    }
    static std::int32_t Stored(std::int32_t id) {
        return CountIn(game::UserDataManager::Instance().GetItemsC(), id);
    }

    eng::Text* Label(eng::GameObject* parent, const char* name) {
        return game::UiChild(parent, name)->AddComponent<eng::Text>();
    }

    // The screen's parts as a prefab would place them: six visible rows, two tabs, two header panels and
    // five member rows (one more than the party).
    void BuildScreen() {
        eng::GameObject* root = eng::GameObject::CreateUI("PointerStorage");
        auto* parts = root->AddComponent<game::popups::ItemStorageScreenView>();
        parts->window = root;
        parts->overlay = game::UiChild(root, "Overlay");
        parts->captionLabel = Label(root, "Caption");
        parts->descriptionLabel = Label(root, "Description");
        dynamic_cast<eng::RectTransform*>(parts->descriptionLabel->transform())
            ->set_sizeDelta({900.0f, 120.0f});
        parts->decideButton = game::UiChild(root, "Decide")->AddComponent<eng::Button>();
        parts->decideLabel = Label(parts->decideButton->gameObject(), "Label");
        parts->secondButton = game::UiChild(root, "Back")->AddComponent<eng::Button>();
        parts->secondLabel = Label(parts->secondButton->gameObject(), "Label");
        parts->descriptionToggle = game::UiChild(root, "Toggle")->AddComponent<eng::Button>();
        parts->toggleArrow = game::UiChild(parts->descriptionToggle->gameObject(), "Arrow");
        parts->emptyLabel = Label(root, "Empty");
        parts->cursorAnchor = game::UiChild(root, "Cursor");
        parts->labels = {parts->descriptionLabel, parts->emptyLabel};
        game::RecyclingListShape shape;
        shape.rows = 6;
        shape.rowPitch = 40;
        shape.columnPitch = 300;
        shape.poolSize = 10;
        shape.width = 300.0f;
        game::RecyclingListView* list = game::BuildRecyclingList(root, "Items", shape);
        for (int i = 0; i < list->poolSize; ++i) {
            eng::GameObject* rowObject = game::UiChild(list->content->gameObject(), "Row");
            auto* rowParts = rowObject->AddComponent<game::items::ItemListRowView>();
            eng::GameObject* name = game::UiChild(rowObject, "Name");
            rowParts->label = name->AddComponent<game::IconLabelView>();
            rowParts->label->label = Label(name, "Text");
            rowParts->countText = Label(rowObject, "Count");
            rowParts->marker = game::UiChild(rowObject, "Marker");
            rowParts->button = rowObject->AddComponent<eng::Button>();
            rowObject->AddComponent<game::items::ItemListRow>()->view = rowParts;
            list->rows.emplace_back(dynamic_cast<eng::RectTransform*>(rowObject->transform()));
        }
        parts->itemList = list;
        for (const char* name : {"Stock", "Storage"}) {
            eng::GameObject* tabObject = game::UiChild(root, name);
            auto* tab = tabObject->AddComponent<game::ValueTab>();
            tab->caption = Label(tabObject, "Caption");
            tab->button = tabObject->AddComponent<eng::Button>();
            tab->inactiveOverlay = game::UiChild(tabObject, "Cover");
            parts->tabButtons.emplace_back(tab);
        }
        for (const char* name : {"StockHeader", "StorageHeader"}) {
            auto* panel = game::UiChild(root, name)->AddComponent<game::items::PartsPanel>();
            panel->view = game::items::PartsPanelView::BuildTree(panel->gameObject());
            parts->headerPanels.emplace_back(panel);
        }
        for (int i = 0; i < 5; ++i) {
            auto* row = game::UiChild(root, "Member")->AddComponent<game::StorageMemberRow>();
            row->root = row->gameObject();
            row->nameLabel = Label(row->gameObject(), "Name");
            row->fitMark = Label(row->gameObject(), "Fit");
            row->equippedPart = game::UiChild(row->gameObject(), "Equipped");
            parts->memberRows.emplace_back(row);
        }
        screen = root->AddComponent<RecordingStorageScreen>();
        screen->view = parts;
        popup = std::make_shared<RecordingPopup>();
        screen->quantityPopup = popup;
        screen->Initialize();
        screen->Open(5, [this] {
            ++closed;
            screen->Close();
        });
        Frames(2);
    }

    game::items::ItemListRow* RowAt(std::int32_t index) const {
        eng::GameObject* row = screen->view->itemList->GetRowById(index);
        return row != nullptr ? row->GetComponent<game::items::ItemListRow>() : nullptr;
    }
    std::int32_t IndexOf(std::int32_t id) const {
        const auto& rows = screen->shownRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].masterId == id)
                return static_cast<std::int32_t>(i);
        return -1;
    }
    // Clicks the row of the id: once to put the cursor on it (when elsewhere), once more to decide it.
    void ClickRow(std::int32_t id) {
        const std::int32_t index = IndexOf(id);
        ASSERT_GE(index, 0) << id;
        game::items::ItemListRow* row = RowAt(index);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->view->button->Click());
        Frames(1);
    }
    std::string Lines() {
        std::string text;
        for (const eng::LogEntry& entry : console().entries())
            text += entry.text + "\n";
        return text;
    }

    RecordingStorageScreen* screen = nullptr;
    std::shared_ptr<RecordingPopup> popup;
    int closed = 0;
};

// Three of five Herb Tonics go into storage: the popup opens over the marked cursor with the most that may
// move, the tab is built again from the user data, and the save keeps both counts. Back on the storage tab, a
// move the rules refuse sounds 4, closes the popup and leaves both lists and the rows as they were.
TEST_F(PointerItemStorageTest, MovingThreeOfFiveTonicsLeavesTwoAndThreeAndARefusedMoveChangesNothing) {
    StartGame();
    SetBag({{kTonic, 5}, {2, 1}});
    BuildScreen();
    ASSERT_EQ(screen->CurrentState(), 4) << Lines();
    EXPECT_EQ(screen->openingValue(), 5);
    EXPECT_TRUE(screen->view->window->activeSelf());
    EXPECT_EQ(screen->view->captionLabel->text(), "Storage");
    EXPECT_EQ(popup->initialized, 1);

    // The tonic's row: the first click moves the cursor there (2), the second decides (2) and opens the
    // popup.
    screen->cursor()->SetIndex(IndexOf(2));
    screen->SelectIndex(IndexOf(2));
    screen->sounds.clear();
    ClickRow(kTonic);
    EXPECT_EQ(screen->cursor()->Index(), IndexOf(kTonic));
    EXPECT_EQ(screen->CurrentState(), 4);
    ClickRow(kTonic);
    Frames(2);
    ASSERT_EQ(screen->CurrentState(), 8) << Lines();
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{2, 2}));
    EXPECT_TRUE(popup->open);
    EXPECT_EQ(popup->name, "Herb Tonic");
    EXPECT_EQ(popup->maximum, 5);
    EXPECT_EQ(popup->count, 5);
    EXPECT_TRUE(screen->view->overlay->activeSelf());
    EXPECT_TRUE(screen->cursor()->IsDimmed());
    EXPECT_GT(popup->updates, 0) << "the popup is driven every frame while open";
    // The rows do nothing while the popup is open.
    screen->DecideCurrent();
    EXPECT_EQ(screen->CurrentState(), 8);

    popup->Decide(3);
    Frames(2);
    ASSERT_EQ(screen->CurrentState(), 4) << Lines();
    EXPECT_EQ(Owned(kTonic), 2);
    EXPECT_EQ(Stored(kTonic), 3);
    EXPECT_FALSE(screen->view->overlay->activeSelf());
    EXPECT_EQ(screen->shownRows()[static_cast<std::size_t>(IndexOf(kTonic))].ownedCount, 2);
    EXPECT_EQ(RowAt(IndexOf(kTonic))->view->countText->text(), "2");

    game::SaveManager& saves = game::SaveManager::Instance();
    ASSERT_EQ(saves.SaveToSlot(game::SaveManager::kSpecialSlotA, nullptr, false), 1);
    const game::SaveSlotRecord record = saves.GetSpecialRecordA();
    game::UserDataManager::Instance().Clear();
    ASSERT_EQ(Owned(kTonic), 0);
    saves.ApplySlot(&record);
    EXPECT_EQ(Owned(kTonic), 2);
    EXPECT_EQ(Stored(kTonic), 3);

    // The storage tab: the stored tonics, taken back through their popup.
    ASSERT_TRUE(screen->view->tabButtons[1]->button->Click());
    Frames(2);
    ASSERT_EQ(screen->CurrentState(), 6) << Lines();
    EXPECT_EQ(screen->cursor()->Index(), 0);
    ASSERT_EQ(IndexOf(kTonic), 0);
    ClickRow(kTonic);
    Frames(2);
    ASSERT_EQ(screen->CurrentState(), 10) << Lines();
    EXPECT_EQ(popup->maximum, 3);
    EXPECT_EQ(popup->caption, game::MessageKeys::At(game::MessageKeys::StorageWithdrawCount));
    const std::vector<ItemRowRecord> shown = screen->shownRows();
    screen->sounds.clear();
    popup->Decide(4);  // more than is stored: the rules refuse
    Frames(2);
    EXPECT_EQ(screen->sounds, std::vector<std::int32_t>{4});
    EXPECT_EQ(screen->CurrentState(), 6);
    EXPECT_FALSE(popup->open);
    EXPECT_FALSE(screen->view->overlay->activeSelf());
    EXPECT_FALSE(screen->cursor()->IsDimmed());
    EXPECT_EQ(Owned(kTonic), 2);
    EXPECT_EQ(Stored(kTonic), 3);
    ASSERT_EQ(screen->shownRows().size(), shown.size());
    EXPECT_EQ(screen->shownRows()[0].ownedCount, shown[0].ownedCount);

    // Cancelling the next popup sounds 902 and builds the tab again; back closes the screen.
    ClickRow(kTonic);
    Frames(2);
    ASSERT_EQ(screen->CurrentState(), 10);
    screen->sounds.clear();
    popup->cancel();
    Frames(2);
    EXPECT_EQ(screen->CurrentState(), 6);
    ASSERT_TRUE(screen->view->secondButton->Click());
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->CurrentState(), 0);
    EXPECT_FALSE(screen->view->window->activeSelf());
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{902, 902}));
}

// The tabs' looks and rows: an empty storage tab hides the cursor, greys decide and shows its note; a
// cursor past the end of the rebuilt list comes back to its last row; a row whose copies are all reserved
// refuses with 4; the toggle turns its arrow and swaps the texts; the member rows show the party.
TEST_F(PointerItemStorageTest, TabsRowsToggleAndMemberRows) {
    StartGame();
    SetBag({{kTonic, 5}, {2, 1}, {3, 1}, {4, 1}, {17, 1}});
    BuildScreen();
    ASSERT_EQ(screen->CurrentState(), 4) << Lines();
    game::popups::ItemStorageScreenView& parts = *screen->view;
    ASSERT_EQ(screen->shownRows().size(), 5u);
    EXPECT_TRUE(parts.tabButtons[1]->inactiveOverlay->activeSelf()) << "the other tab looks unchosen";
    EXPECT_FALSE(parts.tabButtons[0]->inactiveOverlay->activeSelf());
    // The other list's header shows its fixed looks (the first group's branch); the chosen list's shows
    // nothing.
    EXPECT_TRUE(parts.headerPanels[1]->view->branchA->activeSelf());
    EXPECT_FALSE(parts.headerPanels[1]->view->groupB->activeSelf());
    EXPECT_FALSE(parts.headerPanels[0]->view->root->activeSelf());

    // The storage is empty.
    ASSERT_TRUE(parts.tabButtons[1]->button->Click());
    Frames(2);
    ASSERT_EQ(screen->CurrentState(), 6);
    EXPECT_TRUE(screen->shownRows().empty());
    EXPECT_FALSE(screen->cursor()->IsGraphicShown());
    EXPECT_FALSE(parts.decideButton->interactable());
    EXPECT_EQ(parts.decideLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    EXPECT_TRUE(parts.emptyLabel->gameObject()->activeSelf());
    EXPECT_EQ(parts.emptyLabel->text(), "Nothing is stored.");
    EXPECT_TRUE(parts.headerPanels[0]->view->branchA->activeSelf());
    EXPECT_FALSE(parts.headerPanels[1]->view->root->activeSelf());

    // Opened again on the first tab with the cursor left at 7 over five rows.
    screen->Close();
    screen->cursor()->SetIndex(7);
    screen->Open(0, [this] { ++closed; });
    Frames(2);
    ASSERT_EQ(screen->CurrentState(), 4);
    EXPECT_EQ(screen->cursor()->Index(), 4);
    EXPECT_TRUE(parts.decideButton->interactable());
    EXPECT_EQ(parts.decideLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    EXPECT_FALSE(parts.emptyLabel->gameObject()->activeSelf());
    EXPECT_TRUE(screen->shownRows()[4].selected);

    // Every copy reserved: the row looks disabled and refuses.
    auto& last = screen->shownRows()[4];
    last.heldCount = last.ownedCount;
    screen->SelectIndex(4);
    EXPECT_FALSE(RowAt(4)->enabledLook());
    EXPECT_TRUE(RowAt(0)->enabledLook());
    screen->sounds.clear();
    ASSERT_TRUE(parts.decideButton->Click());
    Frames(2);
    EXPECT_EQ(screen->sounds, std::vector<std::int32_t>{4});
    EXPECT_EQ(screen->CurrentState(), 4);

    // The toggle: greyed without a long text; with one, it turns the arrow and swaps the texts.
    EXPECT_FALSE(parts.descriptionToggle->interactable());
    auto& tonic = screen->shownRows()[static_cast<std::size_t>(IndexOf(kTonic))];
    tonic.extraText = "Restores a little health over a long walk.";
    const std::string shortText = tonic.description;
    screen->cursor()->SetIndex(IndexOf(kTonic));
    screen->SelectIndex(IndexOf(kTonic));
    EXPECT_TRUE(parts.descriptionToggle->interactable());
    EXPECT_EQ(parts.descriptionLabel->text(), shortText);
    screen->sounds.clear();
    ASSERT_TRUE(parts.descriptionToggle->Click());
    EXPECT_TRUE(screen->longDescription());
    EXPECT_NEAR(parts.toggleArrow->transform()->localRotation().eulerAngles().z, 180.0f, 0.01f);
    EXPECT_NE(parts.descriptionLabel->text(), shortText);
    EXPECT_NE(parts.descriptionLabel->text().find("long walk"), std::string::npos);
    ASSERT_TRUE(parts.descriptionToggle->Click());
    EXPECT_NEAR(parts.toggleArrow->transform()->localRotation().eulerAngles().z, 0.0f, 0.01f);
    EXPECT_EQ(parts.descriptionLabel->text(), shortText);
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{2, 2}));

    // A row per party member, named; the fifth row has no member and is hidden; a tonic is compared with no
    // one, the charm (an attachment) with every member (whose kind may wear it is the member row's rule).
    const std::vector<game::StorageMemberRow*> members = parts.MemberRows();
    ASSERT_EQ(members.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_NE(members[i]->member(), nullptr) << i;
        EXPECT_TRUE(members[i]->gameObject()->activeSelf()) << i;
        EXPECT_EQ(members[i]->nameLabel->text(), members[i]->member()->GetName()) << i;
        EXPECT_FALSE(members[i]->IsFitShown()) << i;
    }
    EXPECT_EQ(members[4]->member(), nullptr);
    EXPECT_FALSE(members[4]->gameObject()->activeSelf());
    screen->cursor()->SetIndex(IndexOf(17));
    screen->SelectIndex(IndexOf(17));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(members[i]->IsFitShown()) << i;
    EXPECT_FALSE(members[4]->IsFitShown());
}

}  // namespace
