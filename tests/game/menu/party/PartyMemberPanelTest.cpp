/*
 * Drives the party member panel through its modes and checks states, cursor, sounds, chosen
 * members and the formation itself. The fixture fills the shared formation, builds four rows by
 * hand and records the panel's callbacks. A test opens a mode, calls the panel's handlers or
 * clicks a row, then runs frames, because a state asked for by a decision or a cancel arrives with
 * the next update. Slot index and cursor index are different numbers: the row change counts empty
 * slots, the picking modes skip them.
 */
#include "game/menu/party/PartyMemberPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "game/data/hooks/MemberFilterProvider.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/MemberPanelRow.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/save/FieldLocationSaving.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/MessageRequest.h"

namespace {

// The panel with its sounds written down.
class SoundPanel final : public game::PartyMemberPanel {
public:
    // Sound ids in the order the panel asked for them. Open() empties the list, so later checks
    // see just the sounds made since.
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

// Refuses every member for the command of mode 2.
class PanelRefusesModeTwo final : public game::MemberFilterProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool AllowsAction(std::int32_t kind, std::int32_t) const override { return kind != 2; }
};

// Switches on the roster rule, under which a decision hands out the index among the shown rows in
// place of the formation slot.
class PanelRosterMode final : public game::PlayModeProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool UsesFormationRoster() const override { return true; }
};

// The sample party over four formation slots (Ada, Brann, Cela, Dorn by default), the panel set up with
// four rows of the row prefab's parts and the keys of the default bindings.
class PartyMemberPanelTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        EntryPanelFixture::SetUp();
        input_test::CreateInputObjects();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        game::FieldLocationSaving::Install();
        // The config and the field location are singletons, so the cursor memory and the leader
        // slot get known values here instead of whatever they held before.
        game::ConfigManager::Instance().SetSwitch2(false);
        SetFormation({{panel_test::kAda, 1}, {2, 1}, {3, 2}, {panel_test::kDorn, 1}});
        game::FieldLocationState::Instance().SetLeaderSlot(0);
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<SoundPanel>();
        panel->Setup(nullptr);
        // Empties whatever Setup() left, so that Row(i) is the row built below for formation slot
        // i.
        panel->rows.clear();
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* object = eng::GameObject::CreateUI("Row");
            object->transform()->SetParent(panel->gameObject()->transform(), false);
            game::MemberPanelRow::Build(object);
            object->SetActive(false);
            panel->rows.emplace_back(object->GetComponent<game::MemberPanelRow>());
        }
        panel->BindClicks();
        // Notes the index handed out and the member's instance id. The cast is unchecked, so it
        // relies on the argument holding an OwnedCharacter that is not null.
        panel->MemberChosen = [this](const game::EquipMemberArgs& args) {
            chosen.emplace_back(args.value,
                                std::static_pointer_cast<game::OwnedCharacter>(args.argument)->GetId());
        };
        panel->Closed = [this] { ++closed; };
    }

    // Replaces the formation with pairs of character number and battle row, one per slot.
    // Character 0 stores instance id 0, an empty slot that still takes up a place: {{kAda, 1}, {0,
    // 1}, {3, 2}} gives three slots with two members.
    static void SetFormation(const std::vector<std::pair<int, int>>& slots) {
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.clear();
        for (const auto& [character, battleRow] : slots)
            formation.push_back(
                std::make_shared<game::FormationEntry>(std::make_shared<game::FormationEntryData>(
                    game::FormationEntryData{battleRow, character != 0 ? InstanceId(character) : 0})));
    }
    static std::vector<std::int32_t> FormationIds() {
        std::vector<std::int32_t> ids;
        for (const auto& entry : game::UserDataManager::Instance().Formation())
            ids.push_back(entry->GetIntB());
        return ids;
    }
    // Reads the formation entry and not the row object, so it proves that a change reached the
    // party data. The slot must exist, as the index is unchecked.
    static std::int32_t BattleRowOf(std::size_t slot) {
        return game::UserDataManager::Instance().Formation()[slot]->GetIntA();
    }
    // Opens the panel in the mode as its owner does after the panel went idle (a cancel): shown, which
    // asks for the cursor to be restored, then the mode.
    void Open(std::int32_t mode) {
        panel->RequestState(0);
        panel->SetVisible(true);
        panel->SetMode(mode);
        panel->sounds.clear();
    }
    game::MemberPanelRow* Row(std::size_t i) const { return panel->rows[i].get(); }
    std::int32_t First() const { return panel->firstCursor()->Index(); }
    static std::int64_t Next() { return eng::Time::frameCount() + 1; }
    eng::InputScript& Keys() { return eng::InputScript::Current(); }

    SoundPanel* panel = nullptr;
    std::vector<std::pair<std::int32_t, std::int32_t>> chosen;
    int closed = 0;
};

// The picking modes 2, 3, 4, 11 and 12 give state 2, the row change 5 gives state 3, and 0, 1 and
// 6 give state 1. No frame runs before the check, so SetMode() has to set the state at once.
TEST_F(PartyMemberPanelTest, TheModeChoosesTheStartingState) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{{2, 2}, {3, 2}, {4, 2}, {11, 2}, {12, 2},
                                                                   {5, 3}, {0, 1}, {1, 1}, {6, 1}};
    for (const auto& [mode, state] : cases) {
        panel->SetMode(mode);
        EXPECT_EQ(panel->CurrentState(), state) << "mode " << mode;
    }
}

TEST_F(PartyMemberPanelTest, RowsShowTheFormationWithTheirBattleRowsAndMarkers) {
    SetFormation({{panel_test::kAda, 1}, {0, 1}, {3, 2}});
    Open(5);
    EXPECT_EQ(Row(0)->nameLabel->text(), Character(panel_test::kAda)->GetName());
    EXPECT_EQ(Row(1)->character(), nullptr);
    EXPECT_EQ(Row(1)->nameLabel->text(), "");
    EXPECT_FALSE(Row(3)->gameObject()->activeSelf()) << "past the formation's slots";
    // Row 1 shows its front marker and the portrait on the first anchor, row 2 the reverse.
    EXPECT_TRUE(Row(0)->rowMarkerB->activeSelf());
    EXPECT_FALSE(Row(0)->rowMarkerA->activeSelf());
    EXPECT_TRUE(Row(2)->rowMarkerA->activeSelf());
    EXPECT_EQ(Row(2)->portrait->transform()->parent(), Row(2)->portraitAnchorB->transform());
    EXPECT_FALSE(Row(1)->rowMarkerA->activeSelf() || Row(1)->rowMarkerB->activeSelf()) << "no member";
    // Only the row under the cursor shows its toggle arrow, the one toward the other row.
    EXPECT_TRUE(Row(0)->toggleArrowB->activeSelf());
    EXPECT_FALSE(Row(0)->toggleArrowA->activeSelf());
    EXPECT_FALSE(Row(2)->toggleArrowA->activeSelf());
    panel->SetMode(1);
    EXPECT_FALSE(Row(0)->rowMarkerB->activeSelf()) << "the display hides the markers";
}

// One member has two cursor positions here. With slot 0 empty, the row change starts on index 1,
// the slot itself, and picking starts on index 0, the first occupied row. Deciding on 0 is mapped
// back, so the listener gets slot 1.
TEST_F(PartyMemberPanelTest, AnEmptyFirstSlotStartsBothCursorsOnTheFirstMember) {
    SetFormation({{0, 1}, {2, 1}, {3, 1}});
    Open(5);
    EXPECT_EQ(First(), 1) << "row change counts every slot";
    panel->SetMode(0);
    Open(2);
    EXPECT_EQ(First(), 0) << "picking counts the occupied rows";
    panel->onDecide(First());
    EXPECT_EQ(chosen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, InstanceId(2)}}));
}

// Mode 2 is left on index 2 and mode 4 on index 1. With the memory on, both come back on their own
// index, which one shared index could not do.
TEST_F(PartyMemberPanelTest, TheCursorMemoryKeepsOneIndexPerModeOnlyWhileItIsOn) {
    Open(2);
    panel->onCursorMoved(2);
    Open(4);
    panel->onCursorMoved(1);
    Open(2);
    EXPECT_EQ(First(), 0) << "memory off";
    game::ConfigManager::Instance().SetSwitch2(true);
    panel->onCursorMoved(2);
    Open(4);
    panel->onCursorMoved(1);
    Open(2);
    EXPECT_EQ(First(), 2);
    Open(4);
    EXPECT_EQ(First(), 1);
    // A remembered index past the occupied rows falls back to 0.
    panel->onCursorMoved(3);
    SetFormation({{panel_test::kAda, 1}, {2, 1}});
    // Index 3 was remembered for mode 4, but two members leave just the indexes 0 and 1.
    Open(4);
    EXPECT_EQ(First(), 0);
}

TEST_F(PartyMemberPanelTest, TheMemberRuleIsAskedInEveryPickingModeButThree) {
    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookG,
                                             std::make_shared<PanelRefusesModeTwo>());
    Open(2);
    // A refusal plays sound 4 and nothing more: no member is handed out and the panel stays in
    // state 2, ready for another choice.
    panel->onDecide(1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(panel->sounds, std::vector<std::int32_t>{4});
    EXPECT_EQ(panel->CurrentState(), 2);
    Open(3);
    panel->onDecide(1);
    EXPECT_EQ(chosen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, InstanceId(2)}}));
    EXPECT_EQ(panel->sounds, std::vector<std::int32_t>{2});
}

// Cela is in slot 2 but second among the shown rows. The same decision on index 1 hands out 2 at
// first and 1 once the provider is set, without reopening, so the rule is read at the decision.
TEST_F(PartyMemberPanelTest, TheRosterRuleHandsTheIndexAmongTheShownRows) {
    SetFormation({{panel_test::kAda, 1}, {0, 1}, {3, 1}});
    Open(2);
    panel->onDecide(1);
    game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookB, std::make_shared<PanelRosterMode>());
    panel->onDecide(1);
    EXPECT_EQ(chosen,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, InstanceId(3)}, {1, InstanceId(3)}}));
}

// With slot 1 empty, the row of slot 3 has cursor index 2. The first click just moves the cursor
// there; the second finds it already on that row and decides, handing out slot 3.
TEST_F(PartyMemberPanelTest, AClickIsCountedAmongTheOccupiedRowsAndDecidesOnTheCursorRow) {
    SetFormation({{panel_test::kAda, 1}, {0, 1}, {3, 1}, {panel_test::kDorn, 1}});
    Open(2);
    Row(3)->OnMainClicked();
    EXPECT_EQ(First(), 2) << "Dorn is the third member shown";
    EXPECT_TRUE(chosen.empty());
    Row(3)->OnMainClicked();
    EXPECT_EQ(chosen,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, InstanceId(panel_test::kDorn)}}));
    panel->onCancel();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(panel->sounds.back(), 902);
    Frames(1);
    EXPECT_EQ(panel->CurrentState(), 0);
}

// A press toward the battle row the member already stands in makes no sound and changes nothing.
// One toward the other row writes the formation entry and updates the row's value and marker,
// without leaving state 3.
TEST_F(PartyMemberPanelTest, LeftAndRightMoveAMemberOnlyTowardTheOtherRow) {
    Open(5);
    panel->onSideLeft();
    EXPECT_TRUE(panel->sounds.empty()) << "Ada stands in row 1 already";
    EXPECT_EQ(BattleRowOf(0), 1);
    panel->onSideRight();
    EXPECT_EQ(BattleRowOf(0), 2);
    EXPECT_EQ(Row(0)->battleRow(), 2);
    EXPECT_TRUE(Row(0)->rowMarkerA->activeSelf());
    panel->onSideRight();
    EXPECT_EQ(panel->sounds, std::vector<std::int32_t>{2}) << "row 2 takes no right";
    panel->onSideLeft();
    EXPECT_EQ(BattleRowOf(0), 1);
    EXPECT_EQ(panel->CurrentState(), 3);
    // Past the formation's entries neither side does anything.
    panel->firstCursor()->SetIndex(4);
    panel->sounds.clear();
    panel->onSideRight();
    EXPECT_TRUE(panel->sounds.empty());
}

// The first decision marks the member and leads to state 4. Deciding on the same index again flips
// the battle row, 2 to 1 for Cela, with no change of places. A cancel in state 4 just returns to
// state 3, so the closed callback is not fired.
TEST_F(PartyMemberPanelTest, DecidingTwiceOnOneMemberTogglesItsRowAndCancelSwapsNothing) {
    const std::vector<std::int32_t> ids = FormationIds();
    Open(5);
    panel->onCursorMoved(2);
    panel->onDecide(2);
    Frames(1);
    ASSERT_EQ(panel->CurrentState(), 4);
    EXPECT_TRUE(panel->firstCursor()->IsDimmed());
    panel->onDecide(2);
    Frames(1);
    EXPECT_EQ(panel->CurrentState(), 3);
    EXPECT_EQ(BattleRowOf(2), 1) << "Cela came forward";
    EXPECT_EQ(FormationIds(), ids);

    panel->onDecide(2);
    Frames(1);
    panel->onCursorMoved(0);
    panel->onCancel();
    Frames(1);
    EXPECT_EQ(panel->CurrentState(), 3);
    EXPECT_EQ(FormationIds(), ids);
    EXPECT_EQ(closed, 0);
}

// State 5 is the swap in progress, so the result is read after 60 frames, enough for it to end.
// Cela brings her battle row 2 along, which is why slot 0 reads 2 afterwards.
TEST_F(PartyMemberPanelTest, ASwapTradesThePlacesAndLeavesTheFirstCursorWhereTheSecondPointed) {
    const std::vector<std::int32_t> ids = FormationIds();
    Open(5);
    panel->onDecide(0);
    Frames(1);
    panel->onCursorMoved(2);
    panel->onDecide(2);
    Frames(1);
    ASSERT_EQ(panel->CurrentState(), 5);
    Frames(60);
    EXPECT_EQ(panel->CurrentState(), 3);
    EXPECT_EQ(FormationIds(), (std::vector<std::int32_t>{ids[2], ids[1], ids[0], ids[3]}));
    EXPECT_EQ(BattleRowOf(0), 2) << "the battle rows go with the members";
    EXPECT_EQ(First(), 2);
    EXPECT_EQ(Row(0)->character()->GetId(), ids[2]);
}

TEST_F(PartyMemberPanelTest, AHiddenPanelSwapsAtOnce) {
    const std::vector<std::int32_t> ids = FormationIds();
    Open(5);
    panel->onCursorMoved(1);
    panel->onDecide(1);
    Frames(1);
    panel->onCursorMoved(3);
    // With the panel's object inactive the test calls Update() itself. The first call already
    // trades slots 1 and 3, and the second brings back state 3, with no animation to wait for.
    panel->gameObject()->SetActive(false);
    panel->onDecide(3);
    panel->Update();
    EXPECT_EQ(FormationIds(), (std::vector<std::int32_t>{ids[0], ids[3], ids[2], ids[1]}));
    panel->Update();
    EXPECT_EQ(panel->CurrentState(), 3);
    EXPECT_EQ(First(), 3);
}

TEST_F(PartyMemberPanelTest, AHeldKeyWrapsOnEveryRepeatInTheRowChange) {
    Open(5);
    panel->firstCursor()->SetIndex(3);
    Keys().Hold(eng::KeyCode::DownArrow, Next(), Next() + 40);
    Frames(1);
    EXPECT_EQ(First(), 0);
    // Notes the index when it differs from the last one noted, such as 0, 1, 2, 3, 0. The first
    // frame already wrapped from 3 to 0, so a second 0 means the held key went past the end once
    // more.
    std::vector<std::int32_t> seen;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        if (seen.empty() || seen.back() != First())
            seen.push_back(First());
    }
    EXPECT_GE(seen.size(), 4u);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 2) << "held, the cursor passes the end again";
    EXPECT_EQ(panel->sounds.front(), 2);
}

TEST_F(PartyMemberPanelTest, TheGuideSetsFollowTheirOrder) {
    const auto keys = [](const std::vector<game::MessageRequest>& requests) {
        std::vector<std::string> texts;
        for (const auto& request : requests)
            texts.push_back(request.text);
        return texts;
    };
    EXPECT_EQ(keys(game::PartyMemberPanel::BuildGuideRowChange()),
              (std::vector<std::string>{"guide.close", "guide.select", "guide.member.row", "guide.decide",
                                        "menu.back"}));
    EXPECT_EQ(keys(game::PartyMemberPanel::BuildGuideDefault())[1], "guide.member.status");
    EXPECT_EQ(game::PartyMemberPanel::BuildGuidePick().size(), 4u);
}

}  // namespace
