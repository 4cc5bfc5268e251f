/*
 * Checks how the rows controller fills one row per formation place, selects the leader's row,
 * hides its panel and raises its second event. The fixture builds a formation of four with the
 * leader at place 1. A test then has to call MakeRows, which creates the rows and hands them to
 * the controller, before it refreshes or shows anything. The test classes record the calls they
 * receive in vectors, and these are compared afterwards.
 */
#include "game/menu/controllers/PartyRowsController.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/menu/controllers/MemberRowController.h"
#include "game/menu/controllers/MenuPanelOwner.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"

namespace {

// A row that remembers whether it was told it is the final one.
class FinalRow final : public game::MemberRowController {
public:
    void SetFinalRow(bool on) override { finalCalls.push_back(on); }
    // A list and not a flag, because a row that was told false must be told apart from a row that
    // was told nothing.
    std::vector<bool> finalCalls;
};

// Rows that record every fill: whether a row came, the character's id (0 for none), place and value.
class RecordingRows final : public game::PartyRowsController {
public:
    std::vector<std::tuple<bool, std::int32_t, std::int32_t, std::int32_t>> fills;

protected:
    void FillRow(eng::MonoBehaviour* row, const std::shared_ptr<game::OwnedCharacter>& character,
                 std::int32_t position, std::int32_t value) override {
        fills.emplace_back(row != nullptr, character != nullptr ? character->GetId() : 0, position, value);
        // The fill also runs for a place that has no row, so the pointer has to be checked before
        // it is used.
        if (row != nullptr)
            row->gameObject()->SetActive(true);
    }
    std::string DetailPrefabGroup() const override { return "ui"; }
    std::string DetailPrefabKey() const override { return "none"; }
    eng::MonoBehaviour* TakeDetailPanel(eng::GameObject*) override { return nullptr; }
};

class ThirdPartPanel final : public game::MenuPanelOwner {
public:
    void SetThirdPartVisible(bool visible) override { thirdPart.push_back(visible); }
    void ClosePanel() override {}
    void SetInputEnabled(bool) override {}
    void SwitchScreen(std::int32_t) override {}
    std::vector<bool> thirdPart;
};

// The sample's four members in the formation (Cela's entry placed in the back row), rows made per test.
class PartyRowsControllerTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        EntryPanelFixture::SetUp();
        auto& formation = game::UserDataManager::Instance().Formation();
        // Emptied first, so that places 0 to 3 hold the sample members 1 to 4 in order and a place
        // is always the member's number minus one.
        formation.clear();
        for (int id = 1; id <= 4; ++id)
            formation.push_back(
                std::make_shared<game::FormationEntry>(std::make_shared<game::FormationEntryData>(
                    game::FormationEntryData{id == 3 ? 2 : 1, InstanceId(id)})));
        game::FieldLocationState::Instance().SetLeaderSlot(1);
        controller = eng::GameObject::CreateUI("Rows")->AddComponent<RecordingRows>();
        // Disabled, so that the controller acts on the tests' own calls and not on frames.
        controller->set_enabled(false);
    }
    // Can be called again within a test: the old rows are dropped from the list and the controller
    // is initialised with the new ones.
    void MakeRows(int count) {
        rows.clear();
        for (int i = 0; i < count; ++i)
            rows.emplace_back(eng::GameObject::CreateUI("Row")->AddComponent<FinalRow>());
        controller->Initialize(&panel, rows);
    }
    // The cast holds because MakeRows adds only FinalRow objects.
    FinalRow* Row(std::size_t i) const { return static_cast<FinalRow*>(rows[i].get()); }

    ThirdPartPanel panel;
    RecordingRows* controller = nullptr;
    game::PartyRowsController::RowList rows;
};

TEST_F(PartyRowsControllerTest, EveryPlaceIsFilledAndOnlyTheLeadersRowIsSelected) {
    MakeRows(3);
    // Row 2 is selected beforehand, so the refresh has to take that selection away as well as
    // select row 1. The last number in a fill is the entry's own first value, which is 2 for the
    // third member and 1 for the others.
    Row(2)->SetSelectedA(true);
    controller->RefreshRows();
    using Fill = std::tuple<bool, std::int32_t, std::int32_t, std::int32_t>;
    // The fourth member has no row: the fill still runs, without one.
    EXPECT_EQ(controller->fills, (std::vector<Fill>{{true, InstanceId(1), 0, 1},
                                                    {true, InstanceId(2), 1, 1},
                                                    {true, InstanceId(3), 2, 2},
                                                    {false, InstanceId(4), 3, 1}}));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Row(i)->animFlagA(), i == 1) << i;
        // Fewer rows than places: no row is told anything about being the final one.
        EXPECT_TRUE(Row(i)->finalCalls.empty()) << i;
    }

    // As many rows as places: the last row hears that it is not the final one.
    MakeRows(4);
    controller->RefreshRows();
    EXPECT_EQ(Row(3)->finalCalls, std::vector<bool>{false});
}

TEST_F(PartyRowsControllerTest, ANegativeLeaderPlaceSelectsTheFirstMembersRow) {
    auto& formation = game::UserDataManager::Instance().Formation();
    // Place 0 is emptied, so the first member stands at place 1. The selection for a leader slot
    // of -1 must therefore land on row 1 and not simply on the first row.
    formation[0] = std::make_shared<game::FormationEntry>(
        std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, 0}));
    game::FieldLocationState::Instance().SetLeaderSlot(-1);
    MakeRows(4);
    controller->RefreshRows();
    EXPECT_EQ(std::get<1>(controller->fills[0]), 0) << "an empty place fills its row without a character";
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Row(i)->animFlagA(), i == 1) << i;
}

TEST_F(PartyRowsControllerTest, HidingMovesThePanelAwayWithoutDeactivatingIt) {
    MakeRows(4);
    controller->SetShown(false);
    // Hiding shifts the panel far off to the side and keeps its object active. It fills no rows.
    // Showing brings it back to the origin, hides the owner's third part and fills the four
    // places.
    EXPECT_EQ(controller->transform()->localPosition(), (eng::Vector3{10000.0f, 10000.0f, 0.0f}));
    EXPECT_TRUE(controller->gameObject()->activeSelf());
    EXPECT_TRUE(controller->fills.empty());

    controller->SetShown(true);
    EXPECT_EQ(controller->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(panel.thirdPart, std::vector<bool>{false});
    EXPECT_EQ(controller->fills.size(), 4u);
    EXPECT_EQ(controller->CurrentState(), 0);
}

TEST_F(PartyRowsControllerTest, TheSecondEventAnswersFalseAndCallsOnlyTheHandlersStillAdded) {
    MakeRows(0);
    EXPECT_FALSE(controller->RaiseSecondEvent()) << "no handler";
    std::vector<std::string> calls;
    // The number returned is the key for removing the handler later. The event is raised without
    // an argument, so the handler receives an empty std::any and notes "none".
    const int kept = controller->AddSecondEvent(
        [&](const std::any& argument) { calls.push_back(argument.has_value() ? "value" : "none"); });
    const int removed = controller->AddSecondEvent([&](const std::any&) { calls.push_back("removed"); });
    controller->RemoveSecondEvent(removed);
    EXPECT_FALSE(controller->RaiseSecondEvent());
    EXPECT_EQ(calls, std::vector<std::string>{"none"});
    // The handler refers to the local vector, which ends with this test, so it is taken off the
    // controller first.
    controller->RemoveSecondEvent(kept);
    EXPECT_FALSE(controller->IsDetailActive()) << "no detail panel loaded";
}

}  // namespace
