/*
 * Checks the party order screen: swapping two members, flipping a battle row, refreshing rows and
 * passing a chosen member on. SetMode() picks the state, Decide() stands for a choice on a row,
 * and the results are read from the formation singleton, the rows and the fake menu. A swap takes
 * the states 3, 4, 5 and back to 3: choosing the first member, choosing the second, then the
 * exchange itself.
 */
#include "game/menu/party/PartyOrderController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/hooks/MemberFilterProvider.h"
#include "game/menu/controllers/MemberRowController.h"
#include "game/menu/controllers/MenuPanelOwner.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/save/FieldLocationSaving.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/SpriteAnimationRow.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

// Stands in for the menu that owns the screen. Only the screen switches are kept; the other calls
// do nothing.
class FakeMenu final : public game::MenuPanelOwner {
public:
    void SetThirdPartVisible(bool) override {}
    void ClosePanel() override {}
    void SetInputEnabled(bool) override {}
    void SwitchScreen(std::int32_t screen) override { screens.push_back(screen); }
    std::vector<int> screens;
};

// Refuses every member for the command of mode 2.
class NoOneForModeTwo final : public game::MemberFilterProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool AllowsAction(std::int32_t kind, std::int32_t) const override { return kind != 2; }
};

// The whole sample party in the formation (Ada, Brann, Cela, Dorn, each in the front row), Ada the leader,
// and the order screen over four 300-wide rows. The screen makes its rows from the member row prefab, which
// the sample does not hold; the test's rows stand in for them.
class PartyOrderControllerTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        EntryPanelFixture::SetUp();
        game::FieldLocationSaving::Install();
        game::ConfigManager::Instance().SetSwitch2(false);
        SetFormation({panel_test::kAda, 2, 3, panel_test::kDorn});
        game::FieldLocationState::Instance().SetLeaderSlot(0);
        order = eng::GameObject::CreateUI("Order")->AddComponent<game::PartyOrderController>();
        order->rowsParent = Child(order->gameObject(), "Rows");
        order->Initialize(&menu);
        // Emptied after Initialize(), so that rows 0 to 3 are the ones made below, one for each
        // formation slot.
        order->rows.clear();
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* object = Child(order->rowsParent.get(), "Row");
            static_cast<eng::RectTransform*>(object->transform())->set_sizeDelta({300.0f, 40.0f});
            object->AddComponent<eng::CanvasGroup>();
            order->rows.emplace_back(object->AddComponent<game::MemberRowController>());
        }
    }

    // Fills one slot per character, with battle row 1 throughout. Character 0 would store instance
    // id 0 and so make an empty slot.
    static void SetFormation(const std::vector<int>& characters) {
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.clear();
        for (int character : characters)
            formation.push_back(
                std::make_shared<game::FormationEntry>(std::make_shared<game::FormationEntryData>(
                    game::FormationEntryData{1, character != 0 ? InstanceId(character) : 0})));
    }
    static std::vector<std::int32_t> FormationIds() {
        std::vector<std::int32_t> ids;
        for (const auto& entry : game::UserDataManager::Instance().Formation())
            ids.push_back(entry->GetIntB());
        return ids;
    }
    game::MemberRowController* Row(std::size_t i) const { return order->rows[i].get(); }
    // Hands over the member the row holds at that moment, so the rows must be filled first; the
    // tests call SetMode() before it. The frame lets the state asked for take hold.
    void Decide(int index) {
        order->ForwardDecide(index, Row(index)->character());
        Frames(1);
    }

    FakeMenu menu;
    game::PartyOrderController* order = nullptr;
};

TEST_F(PartyOrderControllerTest, ThereIsARowForEveryPartySlotWhateverTheFormationHolds) {
    SetFormation({panel_test::kAda, panel_test::kDorn});
    // A second screen is needed because the fixture has replaced the rows of its own. Two members
    // still give a full set of rows, since the count follows the party limit.
    auto* other = eng::GameObject::CreateUI("Other")->AddComponent<game::PartyOrderController>();
    other->Initialize(&menu);
    EXPECT_EQ(other->rows.size(), static_cast<std::size_t>(game::ConfigManager::GetPartyLimit()));
    EXPECT_EQ(other->CurrentState(), 0);
}

TEST_F(PartyOrderControllerTest, DecidingTheFirstMembersRowAgainLeavesTheSwapWithoutOne) {
    const std::vector<std::int32_t> before = FormationIds();
    order->SetMode(5);
    ASSERT_EQ(order->CurrentState(), 3);
    Decide(1);
    ASSERT_EQ(order->CurrentState(), 4);
    EXPECT_TRUE(order->firstCursor()->IsDimmed());
    EXPECT_EQ(order->secondCursor()->Index(), 1);
    Decide(1);
    EXPECT_EQ(order->CurrentState(), 3);
    // A swap needs frames to run, so twenty more of them show that none was started and that the
    // order stays as it was.
    Frames(20);
    EXPECT_EQ(order->CurrentState(), 3);
    EXPECT_EQ(FormationIds(), before);
}

// The leader is kept as a slot number and not as a member, so trading slots 0 and 2 has to change
// it from 0 to 2 for Ada to remain the leader.
TEST_F(PartyOrderControllerTest, SwappingTheLeaderMovesTheLeaderPlaceWithIt) {
    const std::vector<std::int32_t> ids = FormationIds();
    // With the cursor memory on, the order mode comes back on the row the second member was picked on.
    game::ConfigManager::Instance().SetSwitch2(true);
    order->SetMode(5);
    Decide(0);
    ASSERT_EQ(order->CurrentState(), 4);
    Decide(2);
    ASSERT_EQ(order->CurrentState(), 5);
    Frames(60);
    EXPECT_EQ(order->CurrentState(), 3);
    EXPECT_EQ(FormationIds(), (std::vector<std::int32_t>{ids[2], ids[1], ids[0], ids[3]}));
    EXPECT_EQ(game::FieldLocationState::Instance().location.leaderSlot, 2);
    EXPECT_EQ(order->firstCursor()->Index(), 2);
    // The rows were filled again while they were out: each shows its slot's member.
    EXPECT_EQ(Row(0)->character()->GetId(), ids[2]);
    EXPECT_EQ(Row(2)->character()->GetId(), ids[0]);
}

// In state 3 no first member has been chosen yet, so there is nothing to give up and the call
// returns false. After a decision it returns true, and state 3 is back one frame later.
TEST_F(PartyOrderControllerTest, LeavingTheChoiceWorksOnlyInTheSecondMembersState) {
    order->SetMode(5);
    EXPECT_FALSE(order->TryLeaveChoice());
    Decide(1);
    EXPECT_TRUE(order->TryLeaveChoice());
    Frames(1);
    EXPECT_EQ(order->CurrentState(), 3);
}

TEST_F(PartyOrderControllerTest, FlippingARowStoresTheOtherRowAndPlacesTheRowByTheNewValue) {
    order->ForceRefreshRows();
    game::MemberRowController* row = Row(0);
    eng::GameObject* markers = Child(row->gameObject(), "Markers");
    auto* display = Child(row->gameObject(), "Conditions")->AddComponent<game::ConditionDisplay>();
    display->row = Child(markers, "Row")->AddComponent<game::SpriteAnimationRow>();
    row->conditionDisplay = display;
    auto& first = *game::UserDataManager::Instance().Formation()[0];
    // A stored 1 becomes 2 and the other values tried become 1, including 7 and 0, which are
    // neither of the two battle rows. The markers go back to x 30 before each flip, so 55 and 8
    // can come only from FlipRow().
    const struct {
        int stored;
        int flipped;
        float x;
    } cases[] = {{1, 2, 55.0f}, {2, 1, 8.0f}, {7, 1, 8.0f}, {0, 1, 8.0f}};
    for (const auto& c : cases) {
        first.SetPlacement(c.stored);
        markers->transform()->set_localPosition({30.0f, 5.0f, 0.0f});
        order->FlipRow(0);
        EXPECT_EQ(first.GetPlacement(), c.flipped) << c.stored;
        EXPECT_EQ(markers->transform()->localPosition().x, c.x) << c.stored;
    }
    // The row's own mode stays until the rows are filled again.
    EXPECT_EQ(row->placementMode(), 1);
}

TEST_F(PartyOrderControllerTest, RefreshingUnchangedMembersLeavesTheRowsAsTheyAre) {
    order->ForceRefreshRows();
    // Holds object addresses, because a row that is filled again gets another character object.
    // With nothing changed the addresses stay the same; one HP less, stored back, replaces the
    // object in row 1.
    std::vector<const game::OwnedCharacter*> shown;
    for (const auto& row : order->rows)
        shown.push_back(row->character().get());
    order->RefreshRows(false, false);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(Row(i)->character().get(), shown[i]) << i;

    // A member whose HP changed is drawn again.
    auto brann = Character(2);
    brann->GetParameters()->SetCurrentHp(brann->GetParameters()->GetCurrentHp() - 1);
    game::UserDataManager::Instance().StoreCharacter(*brann);
    order->RefreshRows(false, false);
    EXPECT_NE(Row(1)->character().get(), shown[1]);
}

TEST_F(PartyOrderControllerTest, AMemberForACommandIsChosenUnlessTheMemberRuleRefusesIt) {
    std::vector<std::pair<std::int32_t, std::int32_t>> chosen;
    order->AddMemberChosenEvent([&](const game::ScreenArgs& args) {
        chosen.emplace_back(args.value,
                            std::static_pointer_cast<game::OwnedCharacter>(args.reference)->GetId());
    });
    order->SetMode(4);
    ASSERT_EQ(order->CurrentState(), 2);
    Decide(3);
    EXPECT_EQ(chosen,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, InstanceId(panel_test::kDorn)}}));
    EXPECT_EQ(order->firstCursor()->Index(), 3);

    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookG, std::make_shared<NoOneForModeTwo>());
    // The provider refuses kind 2 alone, so the mode has to go from 4 to 2 for the refusal to
    // apply. The list then still holds just Dorn's entry.
    order->SetMode(2);
    Decide(1);
    EXPECT_EQ(chosen.size(), 1u);
}

// In state 1 a decision goes to the owning menu, which is asked for screen 3, and the cursor ends
// on the chosen row.
TEST_F(PartyOrderControllerTest, ChoosingAMemberWhileBrowsingOpensTheMenusMemberScreen) {
    order->SetMode(1);
    ASSERT_EQ(order->CurrentState(), 1);
    Decide(2);
    EXPECT_EQ(menu.screens, std::vector<int>{3});
    EXPECT_TRUE(order->memberChosen());
    EXPECT_EQ(order->firstCursor()->Index(), 2);
}

}  // namespace
