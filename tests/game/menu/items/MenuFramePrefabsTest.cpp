/*
 * Builds the menu from the sample's own parts instead of probes and checks that they fit together:
 * the frame opens, its item, save and equipment pages fill their lists, and the swipe area
 * receives presses. SetUp loads the cursors, registers the part makers, builds the frame and runs
 * its start-up, in that order. Tests then add the items they need, open the frame, decide a
 * command and give the page a few frames before reading it. The entry list page is built on its
 * own, outside the frame.
 */
#include "game/menu/items/MenuFramePrefabs.h"

#include <gtest/gtest.h>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/items/EntryListController.h"
#include "game/menu/items/EquipmentCandidateList.h"
#include "game/menu/items/EquipmentItemDetail.h"
#include "game/menu/items/EquipmentMemberPage.h"
#include "game/menu/items/EquipmentScreen.h"
#include "game/menu/items/ItemCommandBar.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuCommandButton.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/ParameterComparison.h"
#include "game/menu/items/RecordPickList.h"
#include "game/menu/items/SaveScreen.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace {

using game::items::ItemMenuController;
using game::items::MenuFrame;
using game::items::MenuFramePrefabs;

// The frame built from the sample's code-made parts over the sample's party, with the default layout.
class MenuFramePrefabsTest : public slot_list_test::SlotListFixture {
protected:
    // The makers are registered before the frame is built, and the cursors are loaded before any
    // list could want a copy of one. A start-up longer than 60 frames fails here, so no test body
    // runs on a half-built frame.
    void SetUp() override {
        SlotListFixture::SetUp();
        game::ConfigManager::Instance().SetCursorMemoryOn(false);
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        MenuFramePrefabs::Register();
        frame = MenuFramePrefabs::BuildFrame(eng::GameObject::CreateUI("MenuFrame"));
        eng::Coroutine init = frame->StartCoroutine(frame->InitializeRoutine());
        ASSERT_TRUE(host.RunUntil([&init] { return init.IsFinished(); }, 60));
    }
    MenuFrame* frame = nullptr;
};

TEST_F(MenuFramePrefabsTest, TheFrameBuiltFromTheSamplePartsOpensAndReachesTheItemAndSavePages) {
    ASSERT_NE(frame->commandBar(), nullptr);
    // The default layout gives six commands, which is why twelve frames are enough below for the
    // bar to finish appearing.
    EXPECT_EQ(frame->commandBar()->buttons().size(), 6u);
    auto* items = dynamic_cast<ItemMenuController*>(frame->PageOf(1));
    ASSERT_NE(items, nullptr);
    ASSERT_NE(items->commandBar.get(), nullptr);
    EXPECT_EQ(items->commandBar->tabs().size(), 2u);

    frame->Open(true);
    Frames(12);
    // Cursor memory is off, so the open lands on the default kind 3 and the item page still has to
    // be chosen by its command.
    EXPECT_EQ(frame->currentKind(), 3);
    // The item is added before the command is decided, so the list the page shows on entry can
    // hold a row for it.
    game::PartyRules::AddItemById(1, 2);
    frame->OnCommandDecided(1);
    Frames(3);
    EXPECT_EQ(frame->currentKind(), 1);
    EXPECT_EQ(items->mode(), ItemMenuController::kUseList);
    ASSERT_FALSE(items->itemList->rows().empty());
    EXPECT_EQ(items->itemList->rows().front().masterId, 1);

    // The save page lists the twenty slots to save in.
    auto* save = dynamic_cast<game::SaveScreen*>(frame->PageOf(9));
    ASSERT_NE(save, nullptr);
    frame->OnCommandDecided(9);
    Frames(3);
    EXPECT_EQ(frame->currentKind(), 9);
    EXPECT_EQ(save->slotList->rows().size(), 20u);
}

// The swipe area takes the pointer where no other part of the open menu lies: its clear image is a hit
// target from the frame's corner over its whole rectangle, and it lies under every part built after it.
TEST_F(MenuFramePrefabsTest, TheOpenMenusSwipeAreaTakesAPressWhereNoOtherPartLies) {
    frame->Open(true);
    Frames(12);
    ASSERT_NE(frame->swipeArea.get(), nullptr);
    ASSERT_TRUE(frame->swipeArea->activeInHierarchy());
    auto* rect = dynamic_cast<eng::RectTransform*>(frame->swipeArea->transform());
    ASSERT_NE(rect, nullptr);
    const eng::Rect area = rect->rect();
    const eng::Vector3 origin = rect->position();
    // The rectangle is relative to the pivot, so adding the position gives the corner. With a
    // pivot in the middle of an area 100 wide, position 50 plus x of -50 gives 0.
    EXPECT_FLOAT_EQ(origin.x + area.x, 0.0f);
    EXPECT_FLOAT_EQ(origin.y + area.y, 0.0f);
    // One unit in from the far right edge and one up from the origin's edge: a point that is hit
    // only if the area spans its whole width.
    const eng::Vector2 inside{area.width - 1.0f, 1.0f};
    EXPECT_EQ(eng::EventSystem::RaycastTop(inside), frame->swipeArea.get());
    // One unit beyond both far edges nothing is hit, so the area does not reach past its
    // rectangle.
    EXPECT_EQ(eng::EventSystem::RaycastTop({area.width + 1.0f, area.height + 1.0f}), nullptr);

    // A part made later over the same spot is hit in its place; hidden, the menu's area takes nothing.
    eng::GameObject* over = eng::GameObject::CreateUI("Over");
    // Parented last, the new object comes after the frame's other children and so lies over them.
    // Its pivot is put in the corner so that its rectangle extends from its position instead of
    // around it.
    over->transform()->SetParent(frame->transform(), false);
    over->AddComponent<eng::Image>();
    dynamic_cast<eng::RectTransform*>(over->transform())->set_pivot({0.0f, 0.0f});
    EXPECT_EQ(eng::EventSystem::RaycastTop(inside), over);
    // The covering part is destroyed and a frame run before the last probe, so the null result
    // speaks for the hidden menu's own area.
    eng::Object::Destroy(over);
    Frames(1);
    frame->HideAll();
    EXPECT_EQ(eng::EventSystem::RaycastTop(inside), nullptr);
}

TEST_F(MenuFramePrefabsTest, TheEquipmentPageListsTheMembersCandidatesOnItsRecyclingViewWithALoadedCursor) {
    auto* equipment = dynamic_cast<game::items::EquipmentScreen*>(frame->PageOf(3));
    ASSERT_NE(equipment, nullptr);
    ASSERT_NE(equipment->itemDetail->comparisonPanel.get(), nullptr) << "the panel comes from its part key";
    EXPECT_EQ(equipment->itemDetail->comparisonPanel->rows.size(), 6u);
    // Added before the equipment page is decided, so that the candidate list built on opening
    // contains it.
    game::PartyRules::AddItemById(11, 1);  // a Bronze Sword for Ada's first hand
    frame->Open(true);
    Frames(12);
    frame->OnCommandDecided(3);
    Frames(3);
    ASSERT_EQ(frame->currentKind(), 3);
    // The page's first layer is the common one; the member's screen opens when the player moves on to it.
    equipment->SetOpen(true);
    Frames(2);
    EXPECT_EQ(equipment->memberPage->header->nameText->text(), "Ada");
    game::items::EquipmentCandidateList& list = *equipment->candidateList;
    ASSERT_FALSE(list.entries().empty());
    // The sword is looked for at the end of the list, and the list's cursor and row 0 must exist
    // as well, so the entries have reached the view and not just the data.
    EXPECT_EQ(list.entries().back().masterId, 11);
    EXPECT_FALSE(list.listView->rows.empty()) << "the view's rows are made from part key ItemListRow";
    ASSERT_NE(list.cursor(), nullptr);
    EXPECT_NE(list.cursor()->graphic.get(), nullptr) << "the cursor is a copy of the loaded prefab";
    EXPECT_NE(list.listView->GetRowById(0), nullptr);
}

TEST_F(MenuFramePrefabsTest, TheEntryListPageOpensItsPickListOfTheUserDatasIds) {
    // The ids are set before the page opens. Two ids give a shown count of 2, while the number of
    // rows stays at the fixed kRowCount.
    game::UserDataManager::Instance().IntListB() = {1, 2};
    eng::GameObject* root = eng::GameObject::CreateUI("Entries");
    MenuFramePrefabs::BuildEntryListPage(root);
    auto* page = root->GetComponent<game::items::EntryListController>();
    ASSERT_NE(page, nullptr);
    page->Setup(nullptr);
    page->SetOpen(true);
    ASSERT_EQ(page->list->rows().size(), game::items::RecordPickList::kRowCount);
    EXPECT_EQ(page->list->shownCount(), 2u);
}

}  // namespace
