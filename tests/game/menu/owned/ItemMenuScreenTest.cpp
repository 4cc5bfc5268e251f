#include "game/menu/owned/CommandListPanel.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/MemberPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/menu/owned/RestoringItemHandler.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/ItemUseSeams.h"
#include "game/state/party/PartyRules.h"
#include "game/ui/widgets/ValueListEntry.h"

namespace {

using eng::KeyCode;
using game::owned::ItemMenuScreen;
using Ids = std::vector<std::int32_t>;

class ItemMenuScreenTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        item_use_test::InstallRestoringHandler();
        eng::GameObject* root = eng::GameObject::CreateUI("ItemScreen");
        screen = root->AddComponent<ItemMenuScreen>();
        screen->itemList = popup_test::Child(root, "List")->AddComponent<game::owned::OwnedItemListPanel>();
        eng::GameObject* barObject = popup_test::Child(root, "Commands");
        auto* bar = barObject->AddComponent<game::owned::CommandListPanel>();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* rowObject = popup_test::Child(barObject, "Row");
            auto* row = rowObject->AddComponent<game::owned::CommandRowView>();
            row->label = popup_test::Child(rowObject, "Label")->AddComponent<eng::Text>();
            bar->placedRows.emplace_back(row);
        }
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* optionObject = popup_test::Child(barObject, "Option");
            auto* view = optionObject->AddComponent<game::ValueListEntryView>();
            view->caption = popup_test::Child(optionObject, "Caption")->AddComponent<eng::Text>();
            auto* option = optionObject->AddComponent<game::ValueListEntry>();
            option->view = view;
            bar->placedOptions.emplace_back(option);
        }
        screen->commandList = bar;
        eng::GameObject* pickerObject = popup_test::Child(root, "Picker");
        auto* picker = pickerObject->AddComponent<game::owned::ItemTargetPicker>();
        for (int i = 0; i < 4; ++i)
            picker->memberPanels.emplace_back(
                popup_test::Child(pickerObject, "Member")->AddComponent<game::owned::MemberPanel>());
        screen->picker = picker;
        screen->helpText = popup_test::Child(root, "Help")->AddComponent<eng::Text>();
        screen->SetClosedHandler([this] { ++closed; });
    }
    void Step() {
        Frames(1);
        screen->Tick();
    }
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    game::OwnedCharacter& Ada() { return *game::UserDataManager::Instance().Characters().front(); }

    ItemMenuScreen* screen = nullptr;
    int closed = 0;
};

TEST_F(ItemMenuScreenTest, CommandsOpenTheirStatesAndAnEmptyUseListReturnsToTheBarInTheSameFrame) {
    screen->SetShown(true);
    ASSERT_EQ(screen->state(), ItemMenuScreen::kCommandBar);
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar) << "no item: back on the bar";
    EXPECT_EQ(screen->markHistory(), Ids{1}) << "command 1 was marked on the way";
    EXPECT_EQ(screen->markedCommand(), 0);
    EXPECT_FALSE(screen->commandList->rows()[0]->selected()) << "the bar's row is unmarked again";

    game::PartyRules::AddItemById(1, 1);
    screen->OnCommandDecided(1, 0);
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kUseList);
    Tap(KeyCode::Backspace);
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar);
    screen->OnCommandDecided(2, 1);
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kArrangeList);
    screen->ChangeState(ItemMenuScreen::kCommandBar);
    screen->OnCommandDecided(3, 0);
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar) << "no key item";
    Tap(KeyCode::Backspace);
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemMenuScreenTest, AHerbTonicUsedOnAHurtMemberAndTheFinalCopyLeadsBackToTheListOrTheBar) {
    game::PartyRules::AddItemById(1, 1);
    game::PartyRules::AddItemById(3, 1);
    Ada().GetParameters()->SetCurrentHp(40);
    screen->SetShown(true);
    Tap(KeyCode::Return);  // use items
    ASSERT_EQ(screen->state(), ItemMenuScreen::kUseList);
    Tap(KeyCode::Return);  // the tonic, first in the list
    Step();
    ASSERT_EQ(screen->state(), ItemMenuScreen::kPicker);
    Step();
    Tap(KeyCode::Return);  // on Ada
    Step();
    EXPECT_EQ(Ada().GetParameters()->GetCurrentHp(), 90);
    EXPECT_EQ(screen->state(), ItemMenuScreen::kUseList) << "another item can still be used";
    EXPECT_EQ(screen->itemList->rows().size(), 1u);

    game::PartyRules::RemoveItemById(3, 1);
    game::PartyRules::AddItemById(1, 1);
    screen->ChangeState(ItemMenuScreen::kUseList);
    Tap(KeyCode::Return);
    Step();
    Step();
    Tap(KeyCode::Return);
    Step();
    EXPECT_EQ(Ada().GetParameters()->GetCurrentHp(), 120);
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar) << "nothing left: the bar";
}

TEST_F(ItemMenuScreenTest, TheBarsArrangeCommandOpensItsSortListAndArrangingByHandOpensTheArrangeList) {
    screen->SetShown(true);
    Tap(KeyCode::LeftArrow);
    ASSERT_EQ(screen->commandCursor(), 2) << "the arrange row, last on the bar";
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->commandList->mode(), game::owned::CommandListPanel::kMainList) << "nothing to arrange";

    game::PartyRules::AddItemById(1, 1);
    Tap(KeyCode::Return);
    ASSERT_EQ(screen->commandList->mode(), game::owned::CommandListPanel::kSubList);
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar);
    Tap(KeyCode::Return);  // by hand, the first option
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kArrangeList);
    EXPECT_EQ(screen->markedCommand(), 2);
}

}  // namespace
