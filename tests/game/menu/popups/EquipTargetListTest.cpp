/*
 * Tests the list that lets the player choose which member and slot a teachable item goes to. The
 * fixture adds an ability and its item to a copy of the master data, builds a view with three
 * member rows of three slots each, and runs the list's loading routine by hand. Setup then takes
 * the item, the members and a callback; it marks who can learn, gathers the selectable slots and
 * places the cursor. A second click on a slot or the decide button commits, after which the chosen
 * member, item and slot can be read back.
 */
#include "game/menu/popups/EquipTargetList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/menu/popups/EquipCompareRow.h"
#include "game/menu/popups/EquipSlotRow.h"
#include "game/menu/popups/EquipSlotRowView.h"
#include "game/menu/popups/EquipTargetListView.h"
#include "game/menu/title/LabelPair.h"
#include "game/menu/title/ShopMemberFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/UiTextLayout.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using game::EquipCompareRow;
using game::popups::EquipSlotRow;
using testing_support::Child;

// Added to a copy of the sample: ability 95 goes into slot table 1 and may be used by member kind 1 only
// (type flags 40); item 95 teaches it. Item 1 is the sample's Herb Tonic.
constexpr std::int32_t kTargetLore = 95;
constexpr std::int32_t kTargetTonic = 1;
constexpr std::int32_t kTargetUsableKind = 1;
constexpr std::int32_t kTargetOtherKind = 2;

class EquipTargetListTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The rows are appended before LoadAll, since the loaded tables are built from the copied
        // files. The ability's flags id 40 and the item's 95 tie the three additions together.
        Append(
            "ability",
            "95,0,1,2,6,0,0,1,5,12,0,0,0,0,255,0,40,0,1,0,0,0,0,0,0,1,0,0,9,8,0,0,0,0,ability.lore,0,0,0\n");
        Append("content", "95,item.lore,,item.lore.detail,0,4,95\n");
        Append("type_flags", "40,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
        ASSERT_TRUE(LoadAll());
        // User data lives in a singleton, so whatever an earlier test left there is cleared before
        // members are made.
        game::UserDataManager::Instance().Clear();
        cursor_test::LoadCursors(host, loader);
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent(game::MessageKeys::At(EquipCompareRow::kEquippedPlace), "Learned");
        messages->AddIfAbsent(game::MessageKeys::At(EquipCompareRow::kCannotEquipPlace), "Cannot learn");
        messages->AddIfAbsent("item.lore", "Lore Scroll");
        messages->AddIfAbsent("item.lore.detail", "Teaches lore");
        messages->AddIfAbsent(game::UiTextLayout::kItemHeaderLayout, "Teach [name] to:");
        messages->AddIfAbsent(game::UiTextLayout::kValueMessage, "Cost {layout_value}");

        eng::GameObject* root = eng::GameObject::CreateUI("Targets");
        view = root->AddComponent<game::EquipTargetListView>();
        auto* name = Child(root, "Name")->AddComponent<game::IconLabelView>();
        name->label = Child(name->gameObject(), "Text")->AddComponent<eng::Text>();
        view->iconLabel = name;
        // The loop goes over pointers to the view's fields, so each of the eight gets a text
        // object of its own.
        for (auto* label : {&view->label1, &view->label2, &view->label3, &view->label4, &view->label5,
                            &view->decideLabel, &view->descriptionLabel, &view->footer})
            *label = Child(root, "Label")->AddComponent<eng::Text>();
        view->decideButton = Child(root, "Decide")->AddComponent<eng::Button>();
        list = root->AddComponent<game::EquipTargetList>();
        list->view = view;
        // The rows have to exist before Initialize, which goes through them and yields once after
        // each.
        for (int r = 0; r < 3; ++r)
            list->memberRows.emplace_back(MakeRow(root));
        eng::Routine load = list->Initialize();
        // Drives the routine without the engine. Each MoveNext that returns true stands for one
        // frame of waiting, so three rows give a loadFrames of 3.
        while (load.MoveNext())
            ++loadFrames;
    }
    // Builds one member row with a name, a status text and three slots. Each slot gets its view,
    // label and button before the slot component is pointed at the view.
    static EquipCompareRow* MakeRow(eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "Member");
        auto* row = object->AddComponent<EquipCompareRow>();
        auto* pair = object->AddComponent<game::title::LabelPair>();
        pair->first = Child(object, "Name")->AddComponent<eng::Text>();
        pair->second = Child(object, "Status")->AddComponent<eng::Text>();
        row->labels = pair;
        for (int s = 0; s < 3; ++s) {
            eng::GameObject* slotObject = Child(object, "Slot");
            auto* slotView = slotObject->AddComponent<game::popups::EquipSlotRowView>();
            auto* label = Child(slotObject, "Label")->AddComponent<game::IconLabelView>();
            label->label = Child(label->gameObject(), "Text")->AddComponent<eng::Text>();
            label->icon = Child(label->gameObject(), "Icon")->AddComponent<eng::Image>();
            slotView->iconLabel = label;
            auto* button = slotObject->AddComponent<game::AnimatedButton>();
            button->button = slotObject->AddComponent<eng::Button>();
            button->animator = slotObject->AddComponent<eng::Animator>();
            slotView->button = button;
            auto* slot = slotObject->AddComponent<EquipSlotRow>();
            slot->view = slotView;
            row->slotRows.emplace_back(slot);
        }
        return row;
    }
    game::RecordHolder Holder(std::int32_t contentId) const {
        return shop_members::LoreHolder(*data, contentId);
    }
    std::shared_ptr<game::OwnedCharacter> Member(std::int32_t id, std::int32_t kind) const {
        return shop_members::NamedMember(id, kind);
    }
    // Slots are numbered from 1 here, whereas Slot and Click count from 0: slot 1 of the member in
    // row 1 is Slot(1, 0).
    void PutLore(game::OwnedCharacter& member, std::int32_t slot) const {
        shop_members::PutLore(*data, member, slot, kTargetLore);
    }
    void SetupList(const std::vector<std::shared_ptr<game::OwnedCharacter>>& members) {
        list->Setup(Holder(kTargetLore), members, [this] { ++decided; });
    }
    // Both indices count from 0 and are not checked, so they must stay within the three rows and
    // three slots.
    EquipSlotRow& Slot(std::size_t row, std::size_t slot) const {
        return *list->memberRows[row]->slotRows[slot];
    }
    void Click(std::size_t row, std::size_t slot) const {
        Slot(row, slot).view->button->button->onClick.Invoke();
    }
    bool CursorShown() const { return list->cursor()->gameObject()->activeSelf(); }

    game::EquipTargetListView* view = nullptr;
    game::EquipTargetList* list = nullptr;
    int loadFrames = 0;
    int decided = 0;
};

TEST_F(EquipTargetListTest, OnlyAMemberWhoMayLearnOffersSlotsAndTheCursorStartsOnTheFirstEmptyOne) {
    EXPECT_EQ(loadFrames, 3) << "a frame after each row";
    auto learned = Member(1, kTargetUsableKind);
    // The finished pair of ability and item is what makes this member count as having learned it
    // already, although the member's kind would be allowed.
    learned->Pairs().push_back(std::make_shared<game::IdPairRecord>(
        data->Get<game::AbilityRecord>(kTargetLore), data->Get<game::ContentRecord>(kTargetLore), 0));
    auto usable = Member(2, kTargetUsableKind);
    PutLore(*usable, 1);
    // This member's kind is not the one the ability's type flags admit.
    auto other = Member(3, kTargetOtherKind);
    SetupList({learned, usable, other});

    const EquipCompareRow& held = *list->memberRows[0];
    EXPECT_EQ(held.labels->second->text(), "Learned");
    EXPECT_EQ(held.labels->first->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    EXPECT_FALSE(Slot(0, 0).view->button->button->interactable());
    EXPECT_EQ(list->memberRows[2]->labels->second->text(), "Cannot learn");
    EXPECT_TRUE(held.GetSelectableSlots().empty());
    ASSERT_EQ(list->SelectableCount(), 3u) << "the usable member's three slots only";

    // Slot 1 holds the scroll: the cursor starts on slot 2, the first empty one.
    EXPECT_TRUE(CursorShown());
    // The index runs over the selectable slots, not over all of them. The learned member in row 0
    // adds none, so the usable member's slots are 0, 1 and 2, and the second slot is index 1.
    EXPECT_EQ(list->cursor()->Index(), 1);
    EXPECT_EQ(view->descriptionLabel->text(), "");
    EXPECT_TRUE(view->decideButton->interactable());
    EXPECT_EQ(Slot(1, 0).view->iconLabel->label->text(), "Lore Scroll");
    EXPECT_EQ(view->iconLabel->label->text(), "Lore Scroll");
    // The message "Teach [name] to:" is split at its placeholder: the part before goes to label1,
    // the part after to label2, and the icon label takes the place between them.
    EXPECT_EQ(view->label1->text(), "Teach ") << "the header in its layout message's order";
    EXPECT_EQ(view->label2->text(), " to:");
    // The icon label was created as the root's first child, at index 0, so index 1 shows that
    // Setup moved it behind the first text.
    EXPECT_EQ(view->iconLabel->transform()->GetSiblingIndex(), 1);
    // The cost is read from the loaded record, so the check follows the data and not a number
    // written here.
    EXPECT_EQ(view->label5->text(),
              "Cost " + std::to_string(data->Get<game::AbilityRecord>(kTargetLore)->GetCostPool()));

    // A click on another slot moves the cursor and describes what it holds; a second click commits.
    Click(1, 0);
    EXPECT_EQ(list->cursor()->Index(), 0);
    EXPECT_EQ(view->descriptionLabel->text(), "Teaches lore");
    EXPECT_EQ(decided, 0);
    Click(1, 0);
    EXPECT_EQ(decided, 1);
    // The id is that of the member, 2, and not the row index, 1. The slot number counts from 1, so
    // the first slot reads as 1.
    EXPECT_EQ(list->chosenCharacterId(), 2);
    EXPECT_EQ(list->chosenEquippedItemId(), kTargetLore);
    EXPECT_EQ(list->chosenSlotNumber(), 1);

    // The decide button commits the slot under the cursor with one click.
    view->decideButton->onClick.Invoke();
    EXPECT_EQ(decided, 2);
}

TEST_F(EquipTargetListTest, NobodyAbleHidesTheCursorAndGreysDecideAndOtherGoodsChangeNothing) {
    // Neither member has the admitted kind, so all six slots stay out of the selection.
    SetupList({Member(1, kTargetOtherKind), Member(2, kTargetOtherKind)});
    EXPECT_EQ(list->SelectableCount(), 0u);
    EXPECT_FALSE(CursorShown());
    EXPECT_FALSE(view->decideButton->interactable());

    // The same list is set up again with one usable member, which must bring back three slots and
    // undo the empty result before it.
    SetupList({Member(1, kTargetUsableKind)});
    ASSERT_EQ(list->SelectableCount(), 3u);
    EXPECT_EQ(list->cursor()->Index(), 0) << "every slot empty: the first";
    // The callback adds 10 so that it can be told apart from the first one, which adds 1. A total
    // of 1 after the click shows that this call replaced neither the members nor the callback.
    list->Setup(Holder(kTargetTonic), {Member(5, kTargetOtherKind)}, [this] { decided += 10; });
    EXPECT_EQ(list->SelectableCount(), 3u) << "an item that is no ability leaves the list as it was";
    view->decideButton->onClick.Invoke();
    EXPECT_EQ(decided, 1) << "the first set-up's callback stays";
}

}  // namespace
