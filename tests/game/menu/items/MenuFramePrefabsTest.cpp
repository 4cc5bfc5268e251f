#include "game/menu/items/MenuFramePrefabs.h"

#include <gtest/gtest.h>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "game/menu/items/ItemCommandBar.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuCommandButton.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/SaveScreen.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/party/PartyRules.h"
#include "game/system/config/ConfigManager.h"

namespace {

using game::items::ItemMenuController;
using game::items::MenuFrame;
using game::items::MenuFramePrefabs;

// The frame built from the sample's code-made parts over the sample's party, with the default layout.
class MenuFramePrefabsTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        game::ConfigManager::Instance().SetCursorMemoryOn(false);
        MenuFramePrefabs::Register();
        frame = MenuFramePrefabs::BuildFrame(eng::GameObject::CreateUI("MenuFrame"));
        eng::Coroutine init = frame->StartCoroutine(frame->InitializeRoutine());
        ASSERT_TRUE(host.RunUntil([&init] { return init.IsFinished(); }, 60));
    }
    MenuFrame* frame = nullptr;
};

TEST_F(MenuFramePrefabsTest, TheFrameBuiltFromTheSamplePartsOpensAndReachesTheItemAndSavePages) {
    ASSERT_NE(frame->commandBar(), nullptr);
    EXPECT_EQ(frame->commandBar()->buttons().size(), 6u);
    auto* items = dynamic_cast<ItemMenuController*>(frame->PageOf(1));
    ASSERT_NE(items, nullptr);
    ASSERT_NE(items->commandBar.get(), nullptr);
    EXPECT_EQ(items->commandBar->tabs().size(), 2u);

    frame->Open(true);
    Frames(12);
    EXPECT_EQ(frame->currentKind(), 3);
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

}  // namespace
