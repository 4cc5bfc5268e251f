// The pointer item use screen over the sample's party and items: the list side (an empty list, the cursor
// clamp, the detail toggle, the row clicks), the confirmation, the target side (row clicks, the use through
// the party rules, a refused member) and the item pictures.

#include "game/menu/save/ItemUseScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/FormationEntry.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/owned/RestoringItemHandler.h"
#include "game/menu/save/ItemUseScreenView.h"
#include "game/menu/save/PartyTargetRow.h"
#include "game/menu/save/PartyTargetRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/UiObjects.h"

namespace {

using game::ItemUseScreen;
using testing_support::Child;

// The screen with the test's popup, recording its sounds.
class TestItemUseScreen : public ItemUseScreen {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
    game::ButtonPopup* MakePopup() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Confirm");
        popup_test::BuildButtonPopup(root);
        return root->GetComponent<game::ButtonPopup>();
    }
};

// The sample's four characters, a formation of Ada and Brann, the restoring handler, and the screen with
// every part: four item rows on a recycling list, four party rows.
class ItemUseScreenTest : public party_test::SamplePartyTest {
protected:
    void SetUp() override {
        SamplePartyTest::SetUp();
        CreateSampleParty();
        cursor_test::LoadCursors(host, loader);
        item_use_test::InstallRestoringHandler();
        auto* messages = eng::GameObject::CreateUI("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::ItemListEmpty), "Nothing to use");
        for (const auto& [key, text] : {std::pair<std::string, std::string>{"item.clearwater", "Clearwater"},
                                        {"item.clearwater.detail", "Clears the eyes."}})
            messages->AddIfAbsent(key, text);
        auto& user = game::UserDataManager::Instance();
        user.Formation().clear();
        for (std::size_t i = 0; i < 2; ++i)
            user.Formation().push_back(
                std::make_shared<game::FormationEntry>(std::make_shared<game::FormationEntryData>(
                    game::FormationEntryData{1, user.Characters()[i]->GetId()})));
        eng::GameObject* root = eng::GameObject::CreateUI("ItemUse");
        screen = root->AddComponent<TestItemUseScreen>();
        view = Child(root, "View")->AddComponent<game::ItemUseScreenView>();
        screen->view = view;
        eng::GameObject* bannerGroup = Child(root, "BannerGroup");
        view->banner = Child(bannerGroup, "Banner")->AddComponent<eng::Image>();
        view->listGroup = Child(root, "List");
        view->targetGroup = Child(root, "Target");
        view->emptyText = Child(root, "Empty")->AddComponent<eng::Text>();
        view->itemText = Child(root, "ItemText")->AddComponent<eng::Text>();
        view->decideButton = popup_test::MakeButton(root, "Decide");
        view->cancelButton = popup_test::MakeButton(root, "Back");
        view->detailToggle = popup_test::MakeButton(root, "Toggle");
        view->toggleArrow = Child(root, "Arrow");
        view->itemCursorParent = Child(root, "ItemCursor");
        view->targetCursorParent = Child(root, "TargetCursor");
        view->previewA = Child(root, "PreviewA")->AddComponent<eng::Image>();
        view->previewB = Child(root, "PreviewB")->AddComponent<eng::Image>();
        view->previewName = Child(root, "PreviewName")->AddComponent<eng::Text>();
        view->targetName = Child(root, "TargetName")->AddComponent<eng::Text>();
        view->targetHint = Child(root, "TargetHint")->AddComponent<eng::Text>();
        view->confirmButton = popup_test::MakeButton(root, "Confirm");
        for (int i = 0; i < 4; ++i)
            view->variantPictures.emplace_back(Child(root, "Variant")->AddComponent<eng::Image>());
        game::RecyclingListView* list = list_test::MakeList(4, 4, 1);
        for (const auto& rect : list->rows) {
            eng::GameObject* object = rect->gameObject();
            auto* row = object->AddComponent<game::items::ItemListRow>();
            row->view = object->AddComponent<game::items::ItemListRowView>();
            row->view->label = Child(object, "Label")->AddComponent<game::IconLabelView>();
            row->view->label->label = Child(object, "LabelText")->AddComponent<eng::Text>();
            row->view->button = object->AddComponent<eng::Button>();
        }
        view->itemList = list;
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* object = Child(root, "Member");
            auto* row = object->AddComponent<game::PartyTargetRow>();
            row->view = object->AddComponent<game::PartyTargetRowView>();
            row->view->nameLabel = Child(object, "Name")->AddComponent<eng::Text>();
            row->view->button = object->AddComponent<eng::Button>();
            row->view->anchor = Child(object, "Anchor");
            view->targetRows.emplace_back(row);
        }
        screen->onClosed = [this] { ++closed; };
    }
    void Open() {
        screen->Open();
        Frames(2);
    }
    static std::int32_t Count(std::int32_t itemId) {
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item->GetId() == itemId)
                return item->GetCount();
        return 0;
    }
    static game::PartyMemberStatus& Status(std::size_t member) {
        return *game::UserDataManager::Instance().Characters()[member]->GetParameters();
    }
    void ClickItemRow(std::int32_t index) {
        eng::GameObject* row = view->itemList->GetRowById(index);
        ASSERT_NE(row, nullptr);
        row->GetComponent<eng::Button>()->Click();
        Frames(1);
    }
    void ClickMember(std::size_t row) {
        view->targetRows[row]->view->button->Click();
        Frames(1);
    }
    // From the list to the target side with the item at the index.
    void ChooseAndConfirm(std::int32_t index) {
        ClickItemRow(index);
        if (screen->CurrentState() != 8)
            ClickItemRow(index);
        ASSERT_EQ(screen->CurrentState(), 8);
        ASSERT_NE(screen->popup(), nullptr);
        screen->popup()->secondButton->button->Click();
        Frames(2);
        ASSERT_EQ(screen->CurrentState(), 3);
    }
    float ArrowAngle() const { return view->toggleArrow->transform()->localRotation().eulerAngles().z; }

    TestItemUseScreen* screen = nullptr;
    game::ItemUseScreenView* view = nullptr;
    int closed = 0;
};

TEST_F(ItemUseScreenTest, AnEmptyListShowsItsTextGreysDecideAndToggleHidesTheCursorAndRefusesADecide) {
    Open();
    ASSERT_EQ(screen->CurrentState(), 2);
    EXPECT_TRUE(view->emptyText->isActiveAndEnabled());
    EXPECT_EQ(view->emptyText->text(), "Nothing to use");
    const eng::Color grey = game::UiColorTable::Unpack(game::UiColorTable::Get(game::UiColorTable::kDimmed));
    EXPECT_EQ(view->decideButton->label->color(), grey);
    EXPECT_EQ(view->detailToggle->label->color(), grey);
    EXPECT_FALSE(screen->itemCursor()->IsGraphicShown());
    EXPECT_EQ(screen->itemCursor()->Index(), 0) << "no index below the empty list";
    view->decideButton->button->Click();
    Frames(1);
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(screen->CurrentState(), 2);
    EXPECT_EQ(screen->popup(), nullptr);
    EXPECT_FALSE(screen->chosenItem().has_value());
}

TEST_F(ItemUseScreenTest,
       ThreeItemsWithTheCursorPastThemEnterTheListAtTheLastAndTheDetailToggleGoesBothWays) {
    for (std::int32_t id : {1, 2, 3})
        game::PartyRules::AddItemById(id, 1);
    screen->keepSelection = true;
    Open();
    screen->itemCursor()->SetIndex(5);
    Open();
    EXPECT_EQ(screen->itemCursor()->Index(), 2);
    EXPECT_FALSE(view->emptyText->isActiveAndEnabled());
    const std::string name = view->itemText->text();
    EXPECT_EQ(name, "Clearwater");
    const std::string description = "Clears the eyes.";
    view->detailToggle->button->Click();
    EXPECT_TRUE(screen->detailMode());
    EXPECT_EQ(view->itemText->text(), description);
    EXPECT_NEAR(ArrowAngle(), 180.0f, 0.01f);
    view->detailToggle->button->Click();
    EXPECT_FALSE(screen->detailMode());
    EXPECT_EQ(view->itemText->text(), name);
    EXPECT_NEAR(ArrowAngle(), 0.0f, 0.01f);
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{2, 2}));
}

TEST_F(ItemUseScreenTest, AFirstRowClickSelectsASecondChoosesAndNoGoesBackToTheList) {
    game::PartyRules::AddItemById(1, 2);
    game::PartyRules::AddItemById(2, 1);
    Open();
    ClickItemRow(1);
    EXPECT_EQ(screen->itemCursor()->Index(), 1);
    EXPECT_EQ(screen->CurrentState(), 2);
    EXPECT_TRUE(screen->entries()[1].selected);
    ClickItemRow(1);
    ASSERT_EQ(screen->CurrentState(), 8);
    ASSERT_NE(screen->popup(), nullptr);
    EXPECT_FALSE(screen->ShowConfirmPopup()) << "a second confirmation is refused while one is up";
    EXPECT_EQ(screen->chosenItem()->masterId, screen->entries()[1].masterId);
    screen->popup()->firstButton->button->Click();
    Frames(1);
    EXPECT_EQ(screen->CurrentState(), 2);
    EXPECT_EQ(screen->popup(), nullptr);
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{2, 2, 902}));
}

TEST_F(ItemUseScreenTest, TheChosenItemIsUsedOnTheDecidedMemberAndARefusedMemberKeepsTheTargetSide) {
    game::PartyRules::AddItemById(1, 2);
    Status(1).SetCurrentHp(Status(1).GetMaxHp() - 20);
    Open();
    ChooseAndConfirm(0);
    EXPECT_TRUE(screen->targetMode());
    EXPECT_FALSE(view->listGroup->activeSelf());
    EXPECT_TRUE(view->targetGroup->activeSelf());
    EXPECT_EQ(view->targetName->text(), game::UserDataManager::Instance().Characters()[0]->GetName());
    EXPECT_EQ(view->targetRows[2]->NameText(), "") << "an empty party slot";
    EXPECT_FALSE(view->targetRows[2]->hasClickAction());
    screen->sounds.clear();
    // Ada is at full health: the item would do nothing to her.
    view->confirmButton->button->Click();
    Frames(1);
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(screen->CurrentState(), 3);
    EXPECT_EQ(Count(1), 2);
    ClickMember(1);
    EXPECT_TRUE(view->targetRows[1]->selected());
    EXPECT_FALSE(view->targetRows[0]->selected());
    EXPECT_EQ(view->targetName->text(), game::UserDataManager::Instance().Characters()[1]->GetName());
    EXPECT_EQ(screen->CurrentState(), 3) << "the first click only selects";
    ClickMember(1);
    EXPECT_EQ(Status(1).GetCurrentHp(), Status(1).GetMaxHp());
    EXPECT_EQ(Count(1), 1);
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{4, 2, 2}));
    EXPECT_EQ(closed, 1) << "without a fader the screen closes at once";
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(ItemUseScreenTest, AnItemPictureShowsAtFiveTimesItsBoundsAndOutsideVariantSixTheBannerStaysAsReset) {
    eng::Sprite* sprite =
        eng::Sprite::Create("tonic", eng::Rect(0, 0, 1600, 2400), eng::Vector2(0.5f, 0.5f), 100.0f);
    ItemUseScreen::ShowScaledPicture(view->previewA.get(), sprite, ItemUseScreen::kPictureScale);
    const auto* rect = dynamic_cast<eng::RectTransform*>(view->previewA->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 80.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 120.0f);
    EXPECT_EQ(view->previewA->sprite(), sprite);

    game::PartyRules::AddItemById(1, 1);
    Open();
    ChooseAndConfirm(0);
    ASSERT_NE(game::ConfigManager::GetVariantId(), ItemUseScreen::kPictureVariant);
    EXPECT_EQ(view->banner->sprite(), nullptr);
    EXPECT_EQ(view->banner->color(), eng::Color(0.0f, 0.0f, 0.0f, 1.0f)) << "as the list left it";
    for (const auto& picture : view->variantPictures)
        EXPECT_TRUE(picture->gameObject()->activeSelf());
}

}  // namespace
