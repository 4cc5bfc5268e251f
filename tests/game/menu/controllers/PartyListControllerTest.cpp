/*
 * Checks the party list against a formation with a gap in the middle, so that stepping, marking
 * and cursor memory all have to deal with an empty slot. The formation, the leader slot and the
 * settings live in shared singletons, which the fixture and the tests change before they call the
 * list. The list takes its places from the formation and shows the outcome on the rows passed in
 * with the call. Slides run as coroutines, so those tests start one, run frames and look at the
 * row positions on the way and at the end.
 */
#include "game/menu/controllers/PartyListController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/ConditionRecord.h"
#include "game/menu/controllers/MemberRowController.h"
#include "game/menu/controllers/MenuPanelOwner.h"
#include "game/menu/controllers/PartyListControllerPlain.h"
#include "game/menu/controllers/ScreenArgs.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/PartyListControllerKeys.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/save/FieldLocationSaving.h"
#include "game/system/config/ConfigManager.h"

namespace {

// A row that remembers its mark.
class MarkedRow final : public game::MemberRowController {
public:
    // Stores the mark and does not call the base class, so a test reads just what the list asked
    // for.
    void SetMarked(bool on) override { marked = on; }
    bool marked = false;
};

// A list that records the states it entered.
class RecordingList final : public game::PartyListControllerPlain {
public:
    std::vector<int> entered;

protected:
    // State 0 has a hook of its own and the others share one with a number. Both write to the same
    // vector, which keeps the order of entry.
    void EnterState0() override { entered.push_back(0); }
    void EnterState(std::int32_t state) override { entered.push_back(state); }
};

class FakePanel final : public game::MenuPanelOwner {
public:
    void SetThirdPartVisible(bool) override {}
    void ClosePanel() override {}
    void SetInputEnabled(bool enabled) override { input.push_back(enabled); }
    void SwitchScreen(std::int32_t) override {}
    std::vector<bool> input;
};

// The sample party with Ada, an empty slot and Dorn in the formation, a list over three 300-wide rows
// holding them (slot 1's row empty).
class PartyListControllerTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        EntryPanelFixture::SetUp();
        // The leader steps through the formation as in the running game.
        game::FieldLocationSaving::Install();
        // Cursor memory starts switched off here, and the tests that need it turn it on
        // themselves.
        game::ConfigManager::Instance().SetSwitch2(false);
        auto& formation = game::UserDataManager::Instance().Formation();
        // An entry with instance id 0 is an empty slot. Inserted at place 1, it moves Dorn to
        // place 2, so the formation and the three rows below line up by index.
        formation.insert(formation.begin() + 1,
                         std::make_shared<game::FormationEntry>(
                             std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, 0})));
        list = eng::GameObject::CreateUI("List")->AddComponent<RecordingList>();
        list->Initialize(&panel);
        const std::vector<int> members{panel_test::kAda, 0, panel_test::kDorn};
        for (std::size_t i = 0; i < members.size(); ++i) {
            eng::GameObject* object = eng::GameObject::CreateUI("Row");
            static_cast<eng::RectTransform*>(object->transform())->set_sizeDelta({300.0f, 40.0f});
            object->AddComponent<eng::CanvasGroup>();
            auto* row = object->AddComponent<MarkedRow>();
            row->SetCharacter(static_cast<std::int32_t>(i),
                              members[i] != 0 ? Character(members[i]) : nullptr);
            rows.emplace_back(row);
        }
    }

    // The cast holds because SetUp puts nothing but MarkedRow objects into the list.
    MarkedRow* Row(std::size_t i) const { return static_cast<MarkedRow*>(rows[i].get()); }
    static std::int32_t Id(int characterId) { return InstanceId(characterId); }
    static std::vector<std::int32_t> FormationIds() {
        std::vector<std::int32_t> ids;
        for (const auto& entry : game::UserDataManager::Instance().Formation())
            ids.push_back(entry->GetIntB());
        return ids;
    }

    FakePanel panel;
    RecordingList* list = nullptr;
    game::PartyListController::RowList rows;
};

// The modes fall into three groups: 2, 3, 4, 11 and 12 lead to state 2, 5 leads to state 3, and
// the rest of the table to state 1, where the list is not needed. No frame runs between SetMode
// and the checks, so the state has to be entered inside the call.
TEST_F(PartyListControllerTest, EachModeEntersItsStateAtOnce) {
    const struct {
        int mode;
        int state;
        bool listNeeded;
    } cases[] = {{2, 2, true}, {3, 2, true},  {4, 2, true},  {11, 2, true}, {12, 2, true},
                 {5, 3, true}, {6, 1, false}, {1, 1, false}, {0, 1, false}};
    for (const auto& c : cases) {
        list->Initialize(&panel);
        // Cleared after Initialize, so the last entry recorded can come only from SetMode.
        list->entered.clear();
        list->SetMode(c.mode);
        EXPECT_EQ(list->CurrentState(), c.state) << c.mode;
        EXPECT_EQ(list->requestedState, c.state) << c.mode;
        EXPECT_EQ(list->entered.back(), c.state) << c.mode;
        EXPECT_EQ(list->listNeeded(), c.listNeeded) << c.mode;
    }
}

TEST_F(PartyListControllerTest, TheRememberedRowIsHandedOutOnlyWithCursorMemoryAndOnlyOnAFilledSlot) {
    list->SetMode(5);
    list->RememberCursor(5, 2);
    game::ConfigManager::Instance().SetSwitch2(false);
    list->RestoreCursor();
    EXPECT_EQ(list->firstCursor()->Index(), 0);
    game::ConfigManager::Instance().SetSwitch2(true);
    list->RestoreCursor();
    EXPECT_EQ(list->firstCursor()->Index(), 2);
    // Slot 1 is empty; a slot past the formation is none.
    for (int remembered : {1, 7}) {
        // The cursor still stands on row 2 when this loop begins, so the 0 for slot 1 shows a real
        // move back to the top and not a cursor left untouched.
        list->RememberCursor(5, remembered);
        list->RestoreCursor();
        EXPECT_EQ(list->firstCursor()->Index(), 0) << remembered;
    }
}

TEST_F(PartyListControllerTest, ALeaderOnAnEmptySlotMarksTheNextMembersRow) {
    game::FieldLocationState::Instance().SetLeaderSlot(1);
    Row(0)->marked = true;
    // The leader slot points at the gap, so the search goes forward to place 2 and writes that
    // place back as the new leader slot. Row 0 was marked beforehand to show that an old mark is
    // taken away.
    list->MarkCurrentMemberRow(rows, false);
    EXPECT_FALSE(Row(0)->marked);
    EXPECT_TRUE(Row(2)->marked);
    EXPECT_EQ(game::FieldLocationState::Instance().location.leaderSlot, 2);

    list->SelectRow(rows, 0);
    EXPECT_TRUE(Row(0)->marked);
    EXPECT_FALSE(Row(2)->marked);
    EXPECT_EQ(list->selectedMember()->GetId(), Id(panel_test::kAda));
}

TEST_F(PartyListControllerTest, MemberSteppingGoesThroughTheOccupiedSlotsOnly) {
    game::FieldLocationState::Instance().SetLeaderSlot(0);
    // The steps go from place 0 over the gap to 2, then past the end back to 0, and backwards from
    // 0 round to 2.
    list->SelectNextMember(rows);
    EXPECT_EQ(list->selectedMember()->GetId(), Id(panel_test::kDorn));
    EXPECT_TRUE(Row(2)->marked);
    list->SelectNextMember(rows);
    EXPECT_EQ(list->selectedMember()->GetId(), Id(panel_test::kAda));
    list->SelectPreviousMember(rows);
    EXPECT_EQ(list->selectedMember()->GetId(), Id(panel_test::kDorn));
}

TEST_F(PartyListControllerTest, PlacesOutsideTheFormationReadNoRow) {
    // No member stands at place 9, so the selected member becomes null, while the mark is found on
    // row 0.
    list->SelectRow(rows, 9);
    EXPECT_EQ(list->selectedMember(), nullptr);
    EXPECT_TRUE(Row(0)->marked);
    // With no entries left and the leader slot at 5, a search for an occupied slot can find
    // nothing. The stepping calls must still come to an end without reading a row, and the current
    // position falls back to 0.
    game::UserDataManager::Instance().Formation().clear();
    game::FieldLocationState::Instance().SetLeaderSlot(5);
    list->SelectNextMember(rows);
    list->SelectPreviousMember(rows);
    list->FollowSelectedMember(rows, {});
    EXPECT_EQ(game::PartyListController::GetCurrentMemberPosition(), 0);
}

TEST_F(PartyListControllerTest, TheFrameListRestoresTheRememberedRowOncePerShowingAndReportsRowClicks) {
    auto* keys = eng::GameObject::CreateUI("Keys")->AddComponent<game::PartyListControllerKeys>();
    keys->Initialize(nullptr);
    keys->SetMode(5);
    keys->RememberCursor(5, 2);
    game::ConfigManager::Instance().SetSwitch2(true);
    // The list has not been shown yet, so this call leaves the cursor at 0. The same call after
    // SetShown moves it to row 2.
    keys->RestoreCursor();
    EXPECT_EQ(keys->firstCursor()->Index(), 0);
    keys->SetShown(true);
    keys->RestoreCursor();
    EXPECT_EQ(keys->firstCursor()->Index(), 2);
    // The arguments name place 1, and that wins over the remembered 2, whose one use for this
    // showing is spent. The place is taken although slot 1 is empty.
    keys->ApplyArgs(game::ScreenArgs{nullptr, 1, false});
    keys->RestoreCursor();
    EXPECT_EQ(keys->firstCursor()->Index(), 1);

    std::vector<int> clicked;
    // The handlers report a row's position in the list, in the order of the clicks. They write to
    // a local vector, so the rows must not be clicked after this test.
    game::PartyListControllerKeys::BindRowClicks(rows,
                                                 [&](std::int32_t position) { clicked.push_back(position); });
    Row(2)->OnMainClicked();
    Row(0)->OnMainClicked();
    EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
}

TEST_F(PartyListControllerTest, AChangeInAnyShownValueOrInTheConditionOrderCountsAsChanged) {
    const auto ada = Character(panel_test::kAda);
    game::OwnedCharacter same(*ada);
    // A copy is a different object with equal values, so the comparison goes by value and not by
    // identity.
    EXPECT_FALSE(game::PartyListController::HasChanged(*ada, same));

    const auto* poison = data->Get<game::ConditionRecord>(2);
    const auto* blind = data->Get<game::ConditionRecord>(3);
    game::OwnedCharacter first(*ada);
    game::OwnedCharacter second(*ada);
    // Both hold the same two conditions and differ only in their order, so the lists have to be
    // compared place by place.
    first.GetParameters()->Conditions() = {poison, blind};
    second.GetParameters()->Conditions() = {blind, poison};
    EXPECT_TRUE(game::PartyListController::HasChanged(first, second));

    game::OwnedCharacter renamed(*ada);
    renamed.SetName("Adaline");
    EXPECT_TRUE(game::PartyListController::HasChanged(*ada, renamed));
    game::OwnedCharacter hurt(*ada);
    // This relies on the copy having parameters of its own. If they were shared with Ada, her HP
    // would drop as well and the two would compare equal.
    hurt.GetParameters()->SetCurrentHp(ada->GetParameters()->GetCurrentHp() - 1);
    EXPECT_TRUE(game::PartyListController::HasChanged(*ada, hurt));
}

TEST_F(PartyListControllerTest, ASwapSlidesBothRowsOutSwapsThePlacesAndSlidesThemBack) {
    std::vector<std::string> calls;
    list->StartCoroutine(list->CreateSwapRoutine(
        rows, 0, 2, true, [&] { calls.push_back("middle"); }, [&] { calls.push_back("end"); }));
    // Input is already off before the first frame, because the routine runs up to its first yield
    // when it is started.
    EXPECT_EQ(panel.input, std::vector<bool>{false});
    EXPECT_FALSE(list->animationDone());
    // Sixtieth-second frames: halfway through the 0.2 s slide out.
    Frames(6);
    EXPECT_LT(Row(0)->transform()->localPosition().x, -100.0f);
    EXPECT_GT(Row(2)->transform()->localPosition().x, 100.0f);
    EXPECT_TRUE(calls.empty());
    // Sixty more frames are a full second, enough for the rest of the slide out, the swap and the
    // slide back.
    Frames(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "end"}));
    EXPECT_TRUE(list->animationDone());
    // Places 0 and 2 have traded entries and the gap at place 1 has stayed where it was.
    EXPECT_EQ(FormationIds(), (std::vector<std::int32_t>{Id(panel_test::kDorn), 0, Id(panel_test::kAda)}));
    EXPECT_EQ(Row(0)->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(Row(2)->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(panel.input, (std::vector<bool>{false, true}));
}

TEST_F(PartyListControllerTest, ASwapPastThePartyLimitPlaysEverythingButKeepsTheFormation) {
    const std::vector<std::int32_t> before = FormationIds();
    std::vector<std::string> calls;
    // Places count from 0, so the limit itself is the first place outside the party. It also has
    // no row, which leaves row 0 to slide alone.
    list->StartCoroutine(list->CreateSwapRoutine(
        rows, 0, game::ConfigManager::GetPartyLimit(), true, [&] { calls.push_back("middle"); },
        [&] { calls.push_back("end"); }));
    Frames(6);
    // Only the row that is there slides.
    EXPECT_LT(Row(0)->transform()->localPosition().x, -100.0f);
    Frames(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "end"}));
    EXPECT_EQ(FormationIds(), before);
}

TEST_F(PartyListControllerTest, TheTwoRowSlideEndsAtItsSecondStepWhenNeitherRowIsThere) {
    // Places 5 and 6 lie beyond the three rows. The routine still yields once, so it is unfinished
    // right after the start and ends in the next frame, without the time of a slide.
    const eng::Coroutine slide =
        list->StartCoroutine(game::PartyListController::CreateTwoRowRoutine(*list, rows, 5, 6, false));
    EXPECT_FALSE(slide.IsFinished());
    Frames(1);
    EXPECT_TRUE(slide.IsFinished());
}

}  // namespace
