#include "game/menu/items/ItemTargetPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PartyMemberRow.h"
#include "game/menu/owned/RestoringItemHandler.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"

namespace {

using game::items::ItemTargetPanel;
using game::items::PartyMemberRow;
using popup_test::Child;

class RecordingPanel : public ItemTargetPanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The use panel over the sample's party (Ada alone in four slots) with Herb Tonics (item 1) that restore hit
// points through the restoring handler; rows made in code.
class ItemTargetPanelTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        item_use_test::InstallRestoringHandler();
        game::items::MenuPartMaker::Instance().Register(ItemTargetPanel::kRowKey, [](eng::GameObject* root) {
            auto* view = root->AddComponent<game::items::MemberStatusView>();
            view->name = Child(root, "Name")->AddComponent<eng::Text>();
            view->healthCurrent = Child(root, "Hp")->AddComponent<eng::Text>();
            view->button = root->AddComponent<eng::Button>();
            root->AddComponent<PartyMemberRow>()->statusView = view;
        });
        eng::GameObject* root = eng::GameObject::CreateUI("UsePanel");
        panel = root->AddComponent<RecordingPanel>();
        panel->header = Child(root, "Header")->AddComponent<game::items::ItemUseHeader>();
        panel->header->rowParent = Child(root, "Rows");
        panel->rowLayout = panel->header->rowParent->AddComponent<eng::VerticalLayoutGroup>();
        panel->onClose = [this] { ++closed; };
        panel->Initialize();
    }
    game::OwnedCharacter& Ada() { return *game::UserDataManager::Instance().Characters().front(); }
    static std::int32_t Tonics() {
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item->GetId() == 1)
                return item->GetCount();
        return 0;
    }
    void OpenWithTonics(int count) {
        game::PartyRules::AddItemById(1, count);
        std::shared_ptr<game::OwnedItem> tonic;
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item->GetId() == 1)
                tonic = item;
        ASSERT_NE(tonic, nullptr);
        panel->Open(game::ItemRowRecord::FromItem(tonic.get(), tonic->GetCount()),
                    game::UserDataManager::Instance().GetPartyCharacters());
        panel->Update();
    }
    void ClickRow(std::size_t index) { panel->rows()[index]->statusView->button->onClick.Invoke(); }

    RecordingPanel* panel = nullptr;
    int closed = 0;
};

TEST_F(ItemTargetPanelTest, MakesARowPerPartySlotSpacedForFourSlots) {
    EXPECT_EQ(panel->rows().size(), 4u);
    EXPECT_FLOAT_EQ(panel->rowLayout->spacing(), ItemTargetPanel::kWideSpacing);
}

TEST_F(ItemTargetPanelTest, AUsedTonicRestoresTheMemberAndTheFinalCopyClosesOnce) {
    OpenWithTonics(2);
    ASSERT_EQ(panel->state(), ItemTargetPanel::kSingleTarget);
    Ada().GetParameters()->SetCurrentHp(Ada().GetParameters()->GetMaxHp() - 70);
    ClickRow(0);
    EXPECT_EQ(Tonics(), 1);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(panel->rows()[0]->selected());
    ClickRow(0);
    EXPECT_EQ(Tonics(), 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemTargetPanelTest, ARefusedUseBuzzesAndChangesNothing) {
    OpenWithTonics(1);
    const std::int32_t hp = Ada().GetParameters()->GetCurrentHp();
    ASSERT_EQ(hp, Ada().GetParameters()->GetMaxHp());
    ClickRow(0);
    EXPECT_EQ(panel->played, std::vector<std::int32_t>{ItemTargetPanel::kRefusedSe});
    EXPECT_EQ(Tonics(), 1);
    EXPECT_EQ(Ada().GetParameters()->GetCurrentHp(), hp);
    EXPECT_EQ(closed, 0);
}

TEST_F(ItemTargetPanelTest, AnEmptySlotIsNotClickableAndCloseReturnsToIdle) {
    OpenWithTonics(1);
    ClickRow(1);
    EXPECT_TRUE(panel->played.empty());
    EXPECT_FALSE(panel->rows()[1]->statusView->button->enabled());
    panel->Close();
    EXPECT_EQ(panel->state(), ItemTargetPanel::kIdle);
    ClickRow(0);
    EXPECT_EQ(Tonics(), 1);
}

}  // namespace
