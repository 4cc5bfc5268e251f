#include "game/menu/items/ItemMenuController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/menu/items/EquipDetailPanel.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/party/PartyRules.h"
#include "game/system/config/ConfigManager.h"

namespace {

using game::items::ItemMenuController;

class RecordingController : public ItemMenuController {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class ItemMenuControllerTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("ItemPage");
        page = root->AddComponent<RecordingController>();
        page->canvasGroup = root->AddComponent<eng::CanvasGroup>();
        page->itemList = popup_test::Child(root, "Items")->AddComponent<game::items::ItemListPanel>();
        page->keyItemList = popup_test::Child(root, "KeyItems")->AddComponent<game::items::ItemListPanel>();
        page->Setup([this](bool hidden) { visibility.push_back(hidden); });
    }
    RecordingController* page = nullptr;
    std::vector<bool> visibility;
};

TEST_F(ItemMenuControllerTest, CursorMemoryReopensTheModeLeftExceptTheUseAndDetailModes) {
    struct Case {
        bool memory;
        std::int32_t left, reopened;
    };
    for (const Case& c : {Case{true, 3, 3}, Case{true, 2, 2}, Case{true, 5, 1}, Case{false, 3, 1}}) {
        game::ConfigManager::Instance().SetCursorMemoryOn(c.memory);
        page->ChangeMode(c.left);
        page->Show();
        EXPECT_EQ(page->mode(), c.reopened) << c.memory << " " << c.left;
    }
}

TEST_F(ItemMenuControllerTest, AUsableItemOpensTheUseModeWhichMemoryDoesNotReopen) {
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    game::PartyRules::AddItemById(1, 1);
    game::ItemRowRecord tonic;
    tonic.masterId = 1;
    tonic.kind = 1;
    page->OnItemDecided(tonic);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseOnMembers);
    EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kDecideSe});
    page->Show();
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList);
}

TEST_F(ItemMenuControllerTest, HidingMovesOffScreenAtAlphaZeroAndShowingComesBack) {
    page->SetVisible(false);
    EXPECT_EQ(page->transform()->localPosition(), (eng::Vector3{10000.0f, 10000.0f, 0.0f}));
    EXPECT_FLOAT_EQ(page->canvasGroup->alpha(), 0.0f);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    page->SetVisible(true);
    EXPECT_EQ(page->transform()->localPosition(), (eng::Vector3{}));
    EXPECT_FLOAT_EQ(page->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(visibility, (std::vector<bool>{true, false}));
}

TEST_F(ItemMenuControllerTest, BackReturnsToTheUseListFromArrangeAndDetailOnly) {
    for (std::int32_t mode : {1, 3})
        EXPECT_FALSE((page->ChangeMode(mode), page->Back())) << mode;
    for (std::int32_t mode : {2, 5}) {
        page->ChangeMode(mode);
        EXPECT_TRUE(page->Back()) << mode;
        EXPECT_EQ(page->mode(), 1);
    }
}

TEST_F(ItemMenuControllerTest, UsingAnItemNoLongerOwnedFallsBackToTheListWithTheRefusedSound) {
    game::ItemRowRecord gone;
    gone.masterId = 1;
    gone.kind = 1;
    page->OnItemDecided(gone);
    EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kRefusedSe});
    EXPECT_EQ(page->mode(), 1);
}

TEST_F(ItemMenuControllerTest, EquipmentOpensItsDetailWhichKeepsItsTextFormWhenItCloses) {
    page->equipDetail =
        popup_test::Child(page->gameObject(), "Detail")->AddComponent<game::items::EquipDetailPanel>();
    game::ItemRowRecord sword;
    sword.masterId = 900;
    sword.kind = 2;
    sword.description = "Sharp";
    sword.extraText = "Forged of old";
    page->OnItemDecided(sword);
    EXPECT_EQ(page->mode(), ItemMenuController::kEquipmentDetail);
    EXPECT_TRUE(page->equipDetail->gameObject()->activeSelf());
    EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kDecideSe});

    page->equipDetail->ToggleText();
    EXPECT_TRUE(page->Back());
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList);
    EXPECT_FALSE(page->equipDetail->gameObject()->activeSelf());
    EXPECT_TRUE(page->showExtraText());
    page->OnItemDecided(sword);
    EXPECT_TRUE(page->equipDetail->showSecondText());

    // Without the detail rule a piece of equipment is refused.
    page->Back();
    page->equipmentDetailRule = false;
    page->played.clear();
    sword.kind = 3;
    page->OnItemDecided(sword);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList);
    EXPECT_EQ(page->played, std::vector<std::int32_t>{ItemMenuController::kRefusedSe});
}

}  // namespace
