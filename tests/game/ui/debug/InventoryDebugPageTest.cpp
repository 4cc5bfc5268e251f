/*
 * Opens the questions of the inventory debug page, answers them as a player would, and compares
 * what the user data store holds afterwards. A command goes from Confirm, or from a button, to a
 * popup, and the change happens once the popup is decided with option 0. One fixture starts from
 * an empty store with the sample data, the other from equipment data with extra catalogue entries.
 * Both build the page last, after the data and cursors are loaded.
 */
#include "game/ui/debug/InventoryDebugPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/EquipmentTestSupport.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::InventoryDebugPage;
using namespace equipment_test;

// A page whose questions open in a popup laid out as the part factory's.
class QuestionedInventoryPage : public InventoryDebugPage {
protected:
    // Overrides the page's own factory, so the popup already has its parts when the page sets the
    // question and the tests read the caption or pick an option.
    game::ChoicePopup* MakePopup() override {
        auto* popup = eng::GameObject::CreateUI("Popup")->AddComponent<game::ChoicePopup>();
        popup_test::FillChoicePopup(popup, true);
        return popup;
    }
};

// The page over ten buttons, its questions answered as the decide key does (option 0 yes, 1 no).
struct PageUnderTest {
    PageUnderTest() {
        page = eng::GameObject::CreateUI("Inventory")->AddComponent<QuestionedInventoryPage>();
        // The buttons have to exist before Initialize, which takes them over as the page's
        // controls in the same order.
        for (auto& button : page->buttons)
            button = eng::GameObject::CreateUI("Command")->AddComponent<game::DebugActionButton>();
        page->Initialize();
    }
    void Answer(int option) const {
        // A fatal assertion leaves only this function, so after a failure here the calling test
        // still runs on with its own checks.
        ASSERT_TRUE(page->IsPopupOpen());
        page->popup()->SelectOption(option);
        page->popup()->Decide();
    }
    static std::map<int, int> Counts() {
        // Counts are summed by id, so stacks of 2 and 1 with one id would read as 3. An id without
        // a stack has no key, which lets a comparison with a whole map catch surplus items as well
        // as lacking ones.
        std::map<int, int> counts;
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            counts[item->GetId()] += item->GetCount();
        return counts;
    }

    InventoryDebugPage* page = nullptr;
};

// The sample data as it ships (its item cap 99) over an empty store.
class InventoryAddTest : public party_test::SamplePartyTest {
protected:
    void SetUp() override {
        SamplePartyTest::SetUp();
        cursor_test::LoadCursors(host, loader);
        // The page is held in an optional so that it is built here and not with the fixture
        // object, when neither data nor cursors would be loaded.
        tested.emplace();
    }
    std::optional<PageUnderTest> tested;
};

// The equipment test data (weapons, armour, the slots' empty items) with two more kind-9 catalogue entries
// (ids 52 and 53 beside the sample's 51).
class InventoryDebugPageTest : public EquipmentDataTest {
protected:
    void SetUp() override {
        // The rows are appended before the base SetUp so that they are part of the data it loads.
        Append("content", "52,k,,k.d,0,9,0\n53,k,,k.d,0,9,0\n");
        EquipmentDataTest::SetUp();
        cursor_test::LoadCursors(host, loader);
        tested.emplace();
    }
    std::optional<PageUnderTest> tested;
};

TEST_F(InventoryAddTest, AddingKindOneTwiceLeavesEveryItemAtTheCapAndNoLeavesEverythingAsItWas) {
    InventoryDebugPage* page = tested->page;
    page->Confirm(0);
    tested->Answer(1);
    EXPECT_FALSE(page->IsPopupOpen());
    EXPECT_TRUE(PageUnderTest::Counts().empty()) << "no adds nothing";

    // The second round adds on top of what the first one left; the exact 99s below show that the
    // total is held at the cap.
    for (int round = 0; round < 2; ++round) {
        page->Confirm(0);
        tested->Answer(0);
        EXPECT_FALSE(page->IsPopupOpen());
    }
    // The sample's seven kind-1 items (the four and the herbalist's basket's three), each at the cap; no
    // equipment came with them.
    EXPECT_EQ(PageUnderTest::Counts(), (std::map<int, int>{{1, 99},
                                                           {2, 99},
                                                           {3, 99},
                                                           {4, 99},
                                                           {100, 99},
                                                           {101, 99},
                                                           {102, 99},
                                                           {135, 99},
                                                           {540, 99},
                                                           {541, 99},
                                                           {542, 99},
                                                           {1511, 99},
                                                           {1512, 99},
                                                           {1560, 99},
                                                           {1561, 99},
                                                           {1794, 99},
                                                           {1795, 99},
                                                           {1934, 99}}));
}

TEST_F(InventoryDebugPageTest, RemovingKindTwoFirstTakesThePiecesOffThenKeepsOnlyTheEmptyItems) {
    OwnedCharacter& ada = Member(kAda);
    Own({{EmptyHand, 1}, {EmptyBody, 1}, {SwordA, 2}, {SwordB, 1}, {Vest, 1}, {Herb, 3}});
    GiveSlots(ada);
    game::CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, true);
    game::CharacterEquipment::EquipById(ada.GetId(), 3, Owned(Vest), false, true);
    // The id is copied so that the check after the removal looks the character up again and does
    // not rely on the reference taken before it.
    const int adaId = ada.GetId();

    // Called directly, without question or popup. Of the six stacks owned, the two sword stacks go
    // and four remain.
    InventoryDebugPage::RemoveAllOfKind(2);
    const auto* worn = game::CharacterLookup::Find(adaId);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(In(*worn, 1), EmptyHand) << "the sword gave way to the empty hand";
    EXPECT_EQ(In(*worn, 3), Vest) << "a kind-3 piece stays on";
    EXPECT_EQ(PageUnderTest::Counts(),
              (std::map<int, int>{{Herb, 3}, {EmptyHand, 1}, {EmptyBody, 1}, {Vest, 1}}))
        << "both swords went, the worn one too; the empty hand (sub-kind 2) stays";
}

TEST_F(InventoryDebugPageTest, RemovingKindNineRemovesTheHeldIdsSkipsTheOthersAndCloses) {
    InventoryDebugPage* page = tested->page;
    // The catalogue has 51, 52 and 53 of this kind, but only 53 and 51 are held. A walk that gave
    // up at 52 would leave 53 behind.
    store().IntListA() = {53, 51};
    page->Confirm(9);
    tested->Answer(0);
    EXPECT_TRUE(store().IntListA().empty()) << "id 52, not held, does not stop the walk";
    EXPECT_FALSE(page->IsPopupOpen());

    // Kind 6: no catalogue entry of it, so nothing to remove, and the popup still closes.
    store().IntListB() = {7};
    // Confirm takes the command's index, not the item kind: command 7 is the one for kind 6.
    page->Confirm(7);
    tested->Answer(0);
    EXPECT_EQ(store().IntListB(), std::vector<std::int32_t>{7});
    EXPECT_FALSE(page->IsPopupOpen());
}

TEST_F(InventoryDebugPageTest, TheButtonsAreTheControlsInCommandOrderEachAskingItsQuestion) {
    InventoryDebugPage* page = tested->page;
    ASSERT_EQ(page->controls.size(), InventoryDebugPage::kCommandCount);
    EXPECT_EQ(page->controls[3].get(), page->buttons[3].get());
    ASSERT_TRUE(page->cursor) << "the page makes its cursor";
    EXPECT_EQ(page->current(), page->buttons[0].get());
    // Activating the button must lead to the same popup as Confirm, with the question stored under
    // the button's index.
    page->buttons[8]->Activate();
    ASSERT_TRUE(page->IsPopupOpen());
    EXPECT_EQ(page->popup()->caption->text(), InventoryDebugPage::kQuestions[8]);
}

}  // namespace
