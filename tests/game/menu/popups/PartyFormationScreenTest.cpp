/*
 * Drives the formation screen by clicks on its rows and buttons, and the slot page by direct calls
 * to its handlers. Members come from a list and go into places addressed by a flat index, which
 * the party count maps to a party and a place; an empty place holds 0. A click usually asks for a
 * state, and a tick of the screen then enters it, so most tests alternate the two. Sounds are
 * recorded instead of played and tell an accepted action (2) from a refused one (4). Confirming
 * hands the party lists to the callback, where the fixture stores them.
 */
#include "game/menu/popups/PartyFormationScreen.h"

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
#include "game/core/UiExtensions.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/MasterData.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/menu/popups/FormationSlotPage.h"
#include "game/menu/popups/FormationSlotRow.h"
#include "game/menu/popups/FormationSlotView.h"
#include "game/menu/popups/MemberStatusWindow.h"
#include "game/menu/popups/PartyFormationView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/AssetLoader.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::FormationSlotRow;
using game::PartyFormationScreen;
using SlotList = std::vector<std::int32_t>;
using testing_support::Child;

// Takes the place of the real screen so that the sound ids can be read back. Reading played.back()
// needs at least one sound before it, as an empty vector has no last element.
class RecordingFormationScreen : public PartyFormationScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// One line of the screen with every part of its view.
FormationSlotRow* MakeRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Row");
    auto* view = object->AddComponent<game::FormationSlotView>();
    eng::GameObject* graphicObject = Child(object, "Graphic");
    view->graphic = graphicObject->AddComponent<game::ConditionDisplay>();
    view->cursorTarget = Child(object, "Target");
    view->markerTarget = Child(object, "Marker");
    eng::GameObject* buttonObject = Child(object, "Button");
    // The animated button does not find its parts here, so the button and the animator beside it
    // are assigned by hand.
    auto* button = buttonObject->AddComponent<game::AnimatedButton>();
    button->button = buttonObject->AddComponent<eng::Button>();
    button->animator = buttonObject->AddComponent<eng::Animator>();
    view->button = button;
    view->frame = Child(object, "Frame");
    view->numberLabel = Child(object, "Number")->AddComponent<eng::Text>();
    auto* row = object->AddComponent<FormationSlotRow>();
    row->view = view;
    return row;
}

std::vector<eng::Ref<FormationSlotRow>> MakeRows(eng::GameObject* parent, int count) {
    std::vector<eng::Ref<FormationSlotRow>> rows;
    for (int i = 0; i < count; ++i)
        rows.emplace_back(MakeRow(parent));
    return rows;
}

// The screen as its prefab lays it out, with the four heroes of the sample on offer (ids 1 to 4).
class PartyFormationScreenTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        // The base fixture has to be set up first, since the cursors are loaded through its host
        // and the path table is built from the master data.
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        game::AssetPathTable::Build(*game::MasterData::Instance());
        eng::GameObject* root = eng::GameObject::CreateUI("Formation");
        view = root->AddComponent<game::PartyFormationView>();
        for (auto* label : {&view->formationCaption, &view->title, &view->captionA, &view->captionB,
                            &view->captionC, &view->captionD, &view->captionE})
            *label = Child(root, "Label")->AddComponent<eng::Text>();
        for (auto& label : view->detailLabels)
            label = Child(root, "Detail")->AddComponent<eng::Text>();
        view->detailDisplay = Child(root, "Display")->AddComponent<game::ConditionDisplay>();
        for (auto& cover : view->partyCovers)
            cover = Child(root, "Cover");
        view->memberCursorParent = Child(root, "MemberCursors");
        view->slotCursorParent = Child(root, "SlotCursors");
        view->detailPanelA = Child(root, "DetailA");
        view->detailPanelB = Child(root, "DetailB");
        view->memberRows = MakeRows(root, 4);
        // Each party gets four rows. The numbered layout below has 4 and 8 rows, which makes the
        // same twelve places as three parties of four.
        for (auto& party : view->partySlots)
            party = MakeRows(root, 4);
        view->numberedGroup1 = MakeRows(root, 4);
        view->numberedGroup2 = MakeRows(root, 8);
        view->detailButton = popup_test::MakeButton(root, "Detail");
        view->confirmButton = popup_test::MakeButton(root, "Confirm");
        view->closeButton = popup_test::MakeButton(root, "Close");
        view->screenPanel = Child(root, "Panel");
        view->normalLayoutRoot = Child(root, "Normal");
        view->numberedLayoutRoot = Child(root, "Numbered");
        window = Child(root, "Window")->AddComponent<game::MemberStatusWindow>();
        screen = root->AddComponent<RecordingFormationScreen>();
        screen->view = view;
        screen->memberWindow = window;
        Frames(1);
        // List index i holds the hero with id i + 1, so the member at index 0 has id 1 and the id
        // 0 stays free to mean an empty place.
        for (std::int32_t id = 1; id <= 4; ++id) {
            auto hero = std::make_shared<game::OwnedCharacter>();
            hero->SetId(id);
            heroes.push_back(hero);
        }
    }
    void TearDown() override {
        // The table is reached through static calls and would outlive this test, so it is emptied
        // before the base fixture goes down.
        game::AssetPathTable::Clear();
        SaveFlowFixture::TearDown();
    }
    // The presets map a party index to the ids placed from the start: {0, {1}} puts hero 1 at
    // place 0 of the first party and locks that place.
    void Open(std::int32_t groups,
              std::optional<game::StatusPanelController::InitialGroups> presets = std::nullopt,
              bool numbered = false) {
        screen->Setup(
            heroes, groups,
            [this](const SlotList& a, const SlotList& b, const SlotList& c) {
                // The screen clears its own rows as it resets: what it hands over must not be those rows.
                screen->groupSlots1.assign(4, 99);
                // The lists are copied after the screen's row was overwritten. Had the screen
                // passed its own row, the stored list would read 99 four times and the comparisons
                // in the tests would fail.
                handedBack.push_back({a, b, c});
            },
            [this] { ++closes; }, std::move(presets), numbered);
    }
    // Ticks the screen directly, without an engine frame. A state asked for by a click is read
    // from CurrentState after this.
    void Step() { screen->Tick(); }
    void ClickMember(int i) { view->memberRows[static_cast<std::size_t>(i)]->OnClick(); }
    // The index is looked up with the current party count, so the same number can mean another
    // place after the screen is opened with a different count.
    void ClickSlot(int flat) {
        screen->GetSlotWidgets(screen->groupCount)[static_cast<std::size_t>(flat)]->OnClick();
    }
    // Picks the member from the list and places it at the flat place.
    void Place(int member, int flat) {
        ClickMember(member);  // a first click moves the member cursor
        Step();
        ClickMember(member);  // the second picks
        Step();
        ClickSlot(flat);  // a click on the place under the slot cursor places; another only moves the cursor
        // State 9 means the picked member still waits for a place. If the first click has placed
        // it, the request is no longer 9, and another click would decide the place again instead
        // of filling it.
        if (screen->requestedState == 9)
            ClickSlot(flat);
        Step();
    }
    bool GraphicShown(const FormationSlotRow* row) const {
        return row->view->graphic->gameObject()->activeSelf();
    }

    game::PartyFormationView* view = nullptr;
    game::MemberStatusWindow* window = nullptr;
    RecordingFormationScreen* screen = nullptr;
    game::StatusPanelController::Characters heroes;
    // One entry per confirmation, each with the lists of the three parties in order.
    std::vector<std::vector<SlotList>> handedBack;
    int closes = 0;
};

TEST_F(PartyFormationScreenTest, ARowReportsItsLatestIndexToItsLatestCallbackOnly) {
    FormationSlotRow* row = view->memberRows[0].get();
    eng::GameObject* fresh = eng::GameObject::CreateUI("Fresh");
    FormationSlotRow* unbound = MakeRow(fresh);
    unbound->Initialize();
    EXPECT_NO_THROW(unbound->view->button->button->Click()) << "no Setup yet: the click does nothing";
    std::vector<std::string> heard;
    // The second Setup must replace the first callback, not join it; with both attached the click
    // would be heard twice.
    row->Setup(1, [&](std::int32_t i) { heard.push_back("first " + std::to_string(i)); });
    row->Setup(2, [&](std::int32_t i) { heard.push_back("second " + std::to_string(i)); });
    row->view->button->button->Click();
    EXPECT_EQ(heard, std::vector<std::string>{"second 2"});
    // A null character is allowed and hides the graphic.
    row->SetCharacter(nullptr);
    EXPECT_FALSE(GraphicShown(row));
}

// With n parties, place p of party q (both from 0) has the flat index (p / 2) * 2n + 2q + p % 2.
// For two parties, party 0 place 2 gives 4 + 0 + 0 = 4, and party 1 place 1 gives 0 + 2 + 1 = 3.
// For three, party 1 place 2 gives 6 + 2 + 0 = 8.
TEST_F(PartyFormationScreenTest, TheFlatOrderDealsPairsOfPlacesToTheParties) {
    Open(2);
    EXPECT_EQ(view->title->text(), game::MessageTable::Instance()->Get("menu.formation.title_two", true));
    // Without this check the line above would also pass if the message were absent and both sides
    // were empty.
    EXPECT_FALSE(view->title->text().empty());
    const std::vector<FormationSlotRow*> two = screen->GetSlotWidgets(2);
    ASSERT_EQ(two.size(), 8u);
    EXPECT_EQ(two[4], view->partySlots[0][2].get()) << "flat 4 is party 1, place 2";
    EXPECT_EQ(two[3], view->partySlots[1][1].get()) << "flat 3 is party 2, place 1";

    // With three parties each row of the base reads the flat indices {0, 1, 6, 7}, {2, 3, 8, 9}, {4, 5, 10,
    // 11}.
    screen->groupCount = 3;
    const std::vector<FormationSlotRow*> three = screen->GetSlotWidgets(3);
    const std::vector<std::vector<int>> rows{{0, 1, 6, 7}, {2, 3, 8, 9}, {4, 5, 10, 11}};
    for (std::size_t party = 0; party < 3; ++party)
        for (std::size_t place = 0; place < 4; ++place)
            EXPECT_EQ(three[static_cast<std::size_t>(rows[party][place])],
                      view->partySlots[party][place].get())
                << "party " << party + 1 << " place " << place;
}

TEST_F(PartyFormationScreenTest, TheNumberedLayoutNumbersItsGroupsAndTheTitleFollowsTheCount) {
    Open(3, std::nullopt, true);
    std::vector<std::string> numbers;
    for (const auto& row : view->numberedGroup1)
        numbers.push_back(row->view->numberLabel->text());
    for (const auto& row : view->numberedGroup2)
        numbers.push_back(row->view->numberLabel->text());
    // The first four rows count straight on. The other eight follow the two-party flat order,
    // shifted by 5: rows 0 to 3 have the flat indices 0, 1, 4, 5 and read 5, 6, 9, 10, and rows 4
    // to 7 have 2, 3, 6, 7 and read 7, 8, 11, 12.
    EXPECT_EQ(numbers,
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "9", "10", "7", "8", "11", "12"}));
    EXPECT_TRUE(view->numberedLayoutRoot->activeSelf());
    EXPECT_FALSE(view->normalLayoutRoot->activeSelf());

    Open(4);
    EXPECT_EQ(view->title->text(), "") << "no title names four parties";
}

TEST_F(PartyFormationScreenTest, OnePartyLeavesTheOtherPartiesHiddenAndUnclickable) {
    Open(1);
    Step();
    // Goes through the rows of all three parties, so the two unused ones are checked as well as
    // the first.
    for (std::size_t party = 0; party < 3; ++party)
        for (const auto& widget : view->partySlots[party]) {
            EXPECT_EQ(widget->view->button->button->interactable(), party == 0);
            EXPECT_EQ(widget->GetFrameObject()->activeSelf(), party == 0);
        }
}

TEST_F(PartyFormationScreenTest, TwoPartiesAreFormedAndHandedBackAsCopiesOnlyOnConfirm) {
    Open(2);
    EXPECT_EQ(screen->CurrentState(), 1);
    // A party without a member blocks the confirmation, here and again below when just the second
    // one is empty.
    screen->OnConfirmButton();
    EXPECT_EQ(screen->played.back(), 4) << "both parties are empty";
    Place(0, 0);  // Ada: party 1, place 0
    Place(1, 1);  // Brann: party 1, place 1
    screen->OnConfirmButton();
    EXPECT_EQ(screen->played.back(), 4) << "party 2 is still empty";
    EXPECT_TRUE(handedBack.empty());
    Place(2, 2);  // Cela: party 2, place 0
    Place(3, 5);  // Dorn: party 1, place 3
    EXPECT_FALSE(GraphicShown(view->memberRows[0].get())) << "a placed member leaves the list";
    EXPECT_TRUE(GraphicShown(view->partySlots[1][0].get()));

    screen->OnConfirmButton();
    ASSERT_EQ(handedBack.size(), 1u);
    // Flat places 0, 1 and 5 belong to party 1 and flat place 2 to party 2. The gap at place 2 of
    // party 1 stays 0, as the lists are not closed up, and the unused third party is handed over
    // as zeros.
    EXPECT_EQ(handedBack[0], (std::vector<SlotList>{{1, 2, 0, 4}, {3, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(screen->played.back(), 2);
    // The confirmation leaves the screen in state 0 at once, with no tick in between.
    EXPECT_EQ(screen->CurrentState(), 0);
}

TEST_F(PartyFormationScreenTest, PresetsCannotBeMarkedOverwrittenOrPickedAndPlacedMembersAreRefused) {
    Open(2, game::StatusPanelController::InitialGroups{{0, {1}}});
    EXPECT_EQ(screen->groupSlots1, (SlotList{1, 0, 0, 0}));
    // Two clicks, because the first may do no more than bring the slot cursor to the place.
    ClickSlot(0);
    ClickSlot(0);
    Step();
    EXPECT_EQ(screen->played.back(), 4) << "a preset place cannot be marked";
    EXPECT_EQ(screen->CurrentState(), 1);

    // Hero 1 is on the list at index 0 but already placed by the preset, so the second click is
    // refused and the screen stays in the member list, state 2.
    ClickMember(0);
    Step();
    ClickMember(0);
    EXPECT_EQ(screen->played.back(), 4) << "a preset member is placed and cannot be picked";
    Step();
    EXPECT_EQ(screen->CurrentState(), 2);

    // The member cursor stands on index 0, so this click moves it to 1 and the next one picks,
    // which leads to state 9.
    ClickMember(1);
    EXPECT_EQ(screen->played.back(), 2) << "a click on another member only moves the cursor";
    Step();
    ClickMember(1);
    Step();
    EXPECT_EQ(screen->CurrentState(), 9);
    ClickSlot(0);
    ClickSlot(0);
    EXPECT_EQ(screen->played.back(), 4) << "a preset place takes no picked member";
    // The refusal must leave the list as it was: hero 2 is not placed and hero 1 is not removed.
    EXPECT_EQ(screen->groupSlots1, (SlotList{1, 0, 0, 0}));
}

TEST_F(PartyFormationScreenTest, ReplacingAMarkedPlaceRemovesItsFormerMemberFromEveryParty) {
    Open(2);
    Place(0, 0);
    ClickSlot(0);  // the slot cursor is already there: this marks Ada's place
    Step();
    Step();
    EXPECT_EQ(screen->CurrentState(), 4);
    // With a place marked, choosing the member is enough. The first click moves the member cursor
    // from 0 to 1, and the second puts Brann straight into the marked place, with no click on a
    // slot.
    ClickMember(1);
    Step();
    ClickMember(1);  // Brann into the marked place
    Step();
    EXPECT_EQ(screen->groupSlots1, (SlotList{2, 0, 0, 0}));
    // Ada must not turn up in the second party either: she is replaced, not swapped to another
    // place.
    EXPECT_EQ(screen->groupSlots2, (SlotList{0, 0, 0, 0}));
    EXPECT_EQ(screen->CurrentState(), 2);
    EXPECT_TRUE(GraphicShown(view->memberRows[0].get())) << "Ada is back on the list";
}

TEST_F(PartyFormationScreenTest, InspectingFromTheMemberListReturnsThere) {
    Open(2);
    // One click moves the member cursor to index 2 without picking, and the detail button then
    // takes the member under that cursor.
    ClickMember(2);
    Step();
    view->detailButton->button->Click();
    Step();
    EXPECT_EQ(screen->CurrentState(), 10);
    EXPECT_FALSE(view->screenPanel->activeSelf());
    EXPECT_FALSE(view->closeButton->button->enabled());
    // The status window is not expected until an engine frame has passed; a tick of the screen
    // alone does not promise it.
    Frames(1);
    ASSERT_TRUE(window->isOpen());
    // Compares pointers, so the window has to show the very character handed in and not a copy
    // with the same id.
    EXPECT_EQ(window->character(), heroes[2]);
    window->Close();
    // Closing takes a frame for the window and a tick for the screen, which then goes back to the
    // member list it came from.
    Frames(1);
    Step();
    EXPECT_EQ(screen->CurrentState(), 2);
    EXPECT_TRUE(view->screenPanel->activeSelf());
    EXPECT_TRUE(view->closeButton->button->enabled());
}

TEST_F(PartyFormationScreenTest, BadIndicesAndEmptyPlacesShowNothingAndAreRefused) {
    Open(2);
    // Calls the selection directly. Nothing is placed yet, so flat place 3 has no member to
    // describe.
    screen->SelectSlot(3);
    EXPECT_FALSE(view->detailPanelA->activeSelf()) << "an empty place hides the detail panel";
    ClickMember(3);
    Step();
    // Bypasses the rows, which could never report a 7 as the view has four of them. The handler
    // has to check the range itself, and it refuses with a sound and keeps the state.
    screen->onSelect(7);  // no member 7 on the list
    EXPECT_EQ(screen->played.back(), 4);
    EXPECT_EQ(screen->CurrentState(), 2);
    view->closeButton->button->Click();
    EXPECT_EQ(closes, 1);
}

TEST_F(PartyFormationScreenTest, TheNumberedLayoutConfirmsThroughItsPopupOnlyWithAFirstMember) {
    Open(3, std::nullopt, true);
    screen->OnConfirmButton();
    EXPECT_EQ(screen->played.back(), 4);
    // The refusal comes before the question: with no first member no popup opens at all.
    EXPECT_EQ(OpenPopup(), nullptr);

    Place(1, 0);  // Brann takes place 1
    EXPECT_EQ(view->numberedGroup1[0]->view->graphic->gameObject()->activeSelf(), true);
    // In this layout the confirm button does not hand anything over yet. It leads to state 12, in
    // which the popup asks first.
    screen->OnConfirmButton();
    Step();
    EXPECT_EQ(screen->CurrentState(), 12);
    EXPECT_EQ(Caption(), game::MessageTable::Instance()->Get(PartyFormationScreen::kConfirmCaptionKey, true));
    // Keeps the comparison above from passing on two empty captions.
    EXPECT_NE(Caption(), "");
    Answer(false);
    Step();
    EXPECT_EQ(screen->CurrentState(), 1) << "the first answer goes back to the state before";
    EXPECT_TRUE(handedBack.empty());

    screen->OnConfirmButton();
    Step();
    // The positive answer hands the lists over without a further tick. One entry in total shows
    // that the declined round left nothing behind.
    Answer(true);
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(handedBack[0][0], (SlotList{2, 0, 0, 0}));
    EXPECT_EQ(screen->CurrentState(), 0);
}

}  // namespace

namespace {

// The handlers of one slot page, driven straight: marking, swapping, emptying and the clicks.
TEST_F(PartyFormationScreenTest, TheSlotPageMarksSwapsAndEmptiesPlacesAndRefusesLockedOrEmptyOnes) {
    Open(2, game::StatusPanelController::InitialGroups{{0, {1}}});
    // This page works on the same screen and widgets as the screen's own handling. Its handlers
    // are called with no tick between, so the test reads the requested state and not the current
    // one.
    game::FormationSlotPage page(screen, screen->GetSlotWidgets(2));
    // SetSlot takes the party count, the flat index and the id, and writes the place without going
    // through the picking rules.
    screen->SetSlot(2, 1, 2);  // Brann: party 1, place 1
    screen->SetSlot(2, 2, 3);  // Cela: party 2, place 0

    // Asks for a known state first, so that the refused mark can be seen to leave it unchanged.
    screen->RequestState(1);
    page.MarkSlot(0);
    EXPECT_EQ(screen->played.back(), 4) << "Ada is preset: her place cannot be marked";
    EXPECT_EQ(screen->requestedState, 1);
    EXPECT_EQ(screen->pickedId(), 0);

    page.MarkSlot(1);
    EXPECT_EQ(screen->played.back(), 2);
    // A successful mark has three effects that belong together: the member of the place becomes
    // the pick, the third cursor shows on the place, and state 5 is requested.
    EXPECT_EQ(screen->requestedState, 5);
    EXPECT_EQ(screen->pickedId(), 2);
    EXPECT_TRUE(screen->cursorC->isActiveAndEnabled());
    EXPECT_EQ(screen->cursorC->Index(), 1);
    screen->cursorB->SetIndex(2);
    const std::size_t before = screen->played.size();
    // Place 1 held 2 and place 2 held 3; afterwards they hold 3 and 2. The two places belong to
    // different parties, so the exchange crosses the party border, and it drops the pick and the
    // marker.
    page.SwapWithMarked(2);
    // Counts the sounds, since the last id alone would not reveal a second one.
    EXPECT_EQ(screen->played.size(), before + 1) << "one sound for the whole swap";
    EXPECT_EQ(screen->played.back(), 2);
    EXPECT_EQ(screen->GetSlot(2, 1), 3);
    EXPECT_EQ(screen->GetSlot(2, 2), 2);
    EXPECT_EQ(screen->pickedId(), 0);
    EXPECT_FALSE(screen->cursorC->isActiveAndEnabled());
    EXPECT_EQ(screen->requestedState, 1);

    // The marked place decided again empties the place under the slot cursor.
    page.MarkSlot(1);
    // Place 1 holds Cela since the swap. Marked place and decided place are now the same, so she
    // is removed instead of being exchanged with herself.
    screen->cursorB->SetIndex(1);
    page.SwapWithMarked(1);
    EXPECT_EQ(screen->GetSlot(2, 1), 0);
    EXPECT_EQ(screen->pickedId(), 0);
    EXPECT_EQ(screen->requestedState, 1);

    // Depends on the step above having emptied place 1.
    page.InspectSlot(1);
    EXPECT_EQ(screen->played.back(), 4) << "an empty place holds no member to show";
    EXPECT_EQ(screen->requestedState, 1);

    // A click on the place under the shown slot cursor decides it without a sound; any other selects it.
    std::vector<std::int32_t> decided;
    // Replaces the handler of the current state, so the clicks below are recorded and change
    // nothing else.
    screen->onSelect = [&decided](std::int32_t index) { decided.push_back(index); };
    screen->cursorB->SetIndex(2);
    // The cursor has to be visible as well as on the place for a click to count as a decision.
    game::UiExtensions::SetComponentActive(screen->cursorB.get(), true);
    const std::size_t sounds = screen->played.size();
    page.OnSlotClicked(2);
    EXPECT_EQ(decided, std::vector<std::int32_t>{2});
    EXPECT_EQ(screen->played.size(), sounds);
    // The cursor is at 2, so this click moves it with sound 2, and the recorded list does not
    // grow.
    page.OnSlotClicked(3);
    EXPECT_EQ(decided, std::vector<std::int32_t>{2});
    EXPECT_EQ(screen->played.back(), 2);
}

// The second decision after a marked place, for the swap page (no preset test for another place) and the
// place page (a preset place is refused outright). Ada (1) is preset at flat place 0, Brann (2) sits at 1,
// Cela (3) at 2; place 1 is marked, then the place under the slot cursor is decided.
TEST_F(PartyFormationScreenTest, TheSecondDecisionSwapsClearsOrRefusesByPageAndPlace) {
    // One decision and its expected result. The field decided is a flat index, state is the
    // requested state, and picked is the id still held, with 0 for none.
    struct Case {
        const char* name;
        bool placePage;
        std::int32_t decided;
        std::int32_t sound;
        SlotList places;  // flat places 0 to 3 afterwards
        std::int32_t state;
        std::int32_t picked;
    };
    // Each case starts from the places {1, 2, 3, 0} with place 1 marked. Deciding place 0 on the
    // swap page exchanges 1 and 2 and gives {2, 1, 3, 0}. Deciding the empty place 3 exchanges 2
    // with 0 and gives {1, 0, 3, 2}. Deciding the marked place itself clears it.
    const Case cases[] = {
        {"swap with another member", false, 2, 2, {1, 3, 2, 0}, 1, 0},
        {"the marked place again empties it", false, 1, 2, {1, 0, 3, 0}, 1, 0},
        {"the swap page moves even a preset member", false, 0, 2, {2, 1, 3, 0}, 1, 0},
        {"the place page refuses a preset place and keeps the pick", true, 0, 4, {1, 2, 3, 0}, 5, 2},
        {"the place page swaps with an unlocked member", true, 2, 2, {1, 3, 2, 0}, 1, 0},
        {"an empty place takes the marked member", true, 3, 2, {1, 0, 3, 2}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the state of the case before. The screen is then opened anew, so the places and
        // the pick do not carry over from one case to the next.
        screen->SetState(0);
        Open(2, game::StatusPanelController::InitialGroups{{0, {1}}});
        screen->SetSlot(2, 1, 2);
        screen->SetSlot(2, 2, 3);
        game::FormationSlotPage page(screen, screen->GetSlotWidgets(2));
        page.MarkSlot(1);
        ASSERT_EQ(screen->requestedState, 5);
        // Both handlers get the decided index as an argument, but the slot cursor is set to match
        // it, as it would stand on the place in play.
        screen->cursorB->SetIndex(c.decided);
        const std::size_t before = screen->played.size();
        if (c.placePage)
            page.PlacePicked(c.decided);
        else
            page.SwapWithMarked(c.decided);
        // Stops the test on a missing sound, because the next line would otherwise read the sound
        // of the mark.
        ASSERT_EQ(screen->played.size(), before + 1) << "one sound per decision";
        EXPECT_EQ(screen->played.back(), c.sound);
        SlotList places;
        // With two parties, flat places 0 and 1 are the first two of party 1, and 2 and 3 the
        // first two of party 2.
        for (std::int32_t flat = 0; flat < 4; ++flat)
            places.push_back(screen->GetSlot(2, flat));
        EXPECT_EQ(places, c.places);
        EXPECT_EQ(screen->requestedState, c.state);
        EXPECT_EQ(screen->pickedId(), c.picked);
        EXPECT_EQ(screen->cursorC->isActiveAndEnabled(), c.picked != 0) << "the marker goes with the pick";
    }
}

}  // namespace
