// The party split screen: the slot grid and covers of one to three parties, the cursor rules of the grid and
// the roster under the keys, picking, placing, swapping and emptying slots, the refusals, and confirming
// (directly, or asked first in the alternate layout), with the receiver's lists its own.

#include "game/menu/owned/PartySplitScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PartySplitFixture.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "game/ui/managers/MenuGuide.h"

namespace {

using eng::KeyCode;
using game::PartySplitScreen;
using party_split_test::PartySplitFixture;
using Slots = game::StatusPanelController::SlotList;

class PartySplitScreenTest : public PartySplitFixture {};

// A status page host that records what the screen asks of it; the test closes it as input action 2 would.
class RecordingPageHost : public eng::MonoBehaviour, public game::MenuGuide {
public:
    std::vector<std::string> calls;
    std::shared_ptr<void> shown;
    std::function<void()> closeRequest;

    eng::Routine SetupRoutine() override {
        calls.push_back("setup");
        co_return;
    }
    void SetNotifications(std::function<void(int, int)>, std::function<void()>) override {}
    void SetCloseRequestHandler(std::function<void()> handler) override { closeRequest = std::move(handler); }
    void OpenFor(int id) override { calls.push_back("open " + std::to_string(id)); }
    void OpenWith(int id, std::shared_ptr<void> data) override {
        calls.push_back("page " + std::to_string(id));
        shown = std::move(data);
    }
    void CloseGuide() override { calls.push_back("close"); }
    void RefreshGuide() override {}
    void StepGuide() override {}
    bool IsGuideOpen() const override { return false; }
    eng::GameObject* GetPanelObject() const override { return gameObject(); }
};

TEST_F(PartySplitScreenTest, TheGridAndTheCoversFollowThePartyCount) {
    Open(4, 1);
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseSlots);
    EXPECT_EQ(screen->slotCount, 4);
    EXPECT_EQ(view->captionLabel->text(), "One party");
    EXPECT_FALSE(view->partyCover1->activeSelf());
    EXPECT_TRUE(view->partyCover2->activeSelf());
    EXPECT_TRUE(view->partyCover3->activeSelf());
    const std::vector<game::PartySplitEntry*> one = screen->GetGridEntries(1);
    ASSERT_EQ(one.size(), 4u);
    for (std::size_t cell = 0; cell < 4; ++cell) {
        EXPECT_EQ(one[cell], view->partyBlock1[cell].get()) << "cell " << cell;
        EXPECT_EQ(one[cell]->GetClickTarget()->index, static_cast<std::int32_t>(cell));
    }

    // Three parties: the top row is two slots of each party, the bottom row the other two.
    Open(4, 3);
    const std::vector<game::PartySplitEntry*> three = screen->GetGridEntries(3);
    ASSERT_EQ(three.size(), 12u);
    EXPECT_EQ(three[5], view->partyBlock3[1].get()) << "cell 5 is party 3's slot 1";
    EXPECT_EQ(three[6], view->partyBlock1[2].get()) << "cell 6 is party 1's slot 2";
    screen->SetSlot(3, 5, 4);
    screen->SetSlot(3, 6, 2);
    EXPECT_EQ(screen->groupSlots3, (Slots{0, 4, 0, 0}));
    EXPECT_EQ(screen->groupSlots1, (Slots{0, 0, 2, 0}));
    for (eng::GameObject* cover : {view->partyCover1.get(), view->partyCover2.get(), view->partyCover3.get()})
        EXPECT_FALSE(cover->activeSelf());
}

TEST_F(PartySplitScreenTest, TheGridCursorWrapsWithinARowOnlyOnAFreshPress) {
    struct Case {
        int parties;
        std::int32_t from;
        KeyCode key;
        std::int32_t to;
    };
    // One party has rows of two, two parties rows of four.
    for (const Case& c : {Case{1, 1, KeyCode::RightArrow, 0}, Case{1, 3, KeyCode::DownArrow, 3},
                          Case{1, 2, KeyCode::LeftArrow, 3}, Case{1, 0, KeyCode::DownArrow, 2},
                          Case{2, 4, KeyCode::LeftArrow, 7}, Case{2, 7, KeyCode::RightArrow, 4},
                          Case{2, 3, KeyCode::RightArrow, 0}, Case{2, 6, KeyCode::UpArrow, 2},
                          Case{2, 5, KeyCode::RightArrow, 6}}) {
        Open(4, c.parties);
        screen->cursorB->SetIndex(c.from);
        Tap(c.key);
        EXPECT_EQ(SlotIndex(), c.to) << c.parties << " parties, from " << c.from;
        EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2})) << "a move, and a stay, sound once";
    }

    // Two parties, choosing the destination of a slot move: Left held at the bottom row's start goes to its
    // end at once, then steps back along the row and stops at its start, sounding at every step.
    Open(4, 2);
    screen->cursorB->SetIndex(4);
    Tap(KeyCode::Return);
    Step();
    ASSERT_EQ(screen->CurrentState(), PartySplitScreen::kChooseDestination);
    screen->played.clear();
    std::vector<std::int32_t> visited;
    std::int32_t last = SlotIndex();
    const std::int64_t from = eng::Time::frameCount() + 1;
    script->Hold(KeyCode::LeftArrow, from, from + 150);
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        if (SlotIndex() != last)
            visited.push_back(last = SlotIndex());
    }
    EXPECT_EQ(visited, (std::vector<std::int32_t>{7, 6, 5, 4}));
    EXPECT_GT(screen->played.size(), 4u) << "the repeats at the row's start sound too";
}

TEST_F(PartySplitScreenTest, TheRosterCursorMovesByRowsAndLeavesDownwardToTheSlots) {
    Open(10, 2);
    Tap(KeyCode::UpArrow);
    ASSERT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseRoster);
    EXPECT_EQ(RosterIndex(), 7) << "leaving the slots upward lands on the roster's bottom row";

    struct Case {
        std::int32_t from;
        KeyCode key;
        std::int32_t to;
    };
    for (const Case& c :
         {Case{0, KeyCode::LeftArrow, 9}, Case{9, KeyCode::RightArrow, 0}, Case{2, KeyCode::DownArrow, 9},
          Case{2, KeyCode::UpArrow, 2}, Case{9, KeyCode::UpArrow, 2}}) {
        screen->cursorA->SetIndex(c.from);
        Tap(c.key);
        EXPECT_EQ(RosterIndex(), c.to) << "from " << c.from;
        EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseRoster);
    }
    screen->cursorA->SetIndex(3);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseSlots) << "nothing lies seven below index 3";

    // An empty roster: leaving the slots upward puts the roster cursor on its first place, not before it.
    Open(0, 1);
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseRoster);
    EXPECT_EQ(RosterIndex(), 0);
}

TEST_F(PartySplitScreenTest, RosterCharactersArePlacedAndSlotsSwappedOrEmptied) {
    Open(4, 2);
    // Ada (1) into party 1's first slot: her roster figure goes, the slot shows her.
    Taps({KeyCode::UpArrow});
    screen->cursorA->SetIndex(0);
    Taps({KeyCode::Return, KeyCode::Return});
    EXPECT_EQ(screen->groupSlots1, (Slots{1, 0, 0, 0}));
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseRoster);
    EXPECT_FALSE(FigureShown(view->rosterEntries[0].get()));
    EXPECT_EQ(view->partyBlock1[0]->shownId(), 1);

    // A placed character is refused from the roster.
    screen->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseRoster);

    // Brann (2) onto Ada's slot frees her: her roster figure shows again.
    screen->cursorA->SetIndex(1);
    Taps({KeyCode::Return, KeyCode::Return});
    EXPECT_EQ(screen->groupSlots1, (Slots{2, 0, 0, 0}));
    EXPECT_TRUE(FigureShown(view->rosterEntries[0].get()));

    // Down to the slots: an empty slot picked, then Brann's: he moves into the empty one.
    Tap(KeyCode::DownArrow);
    ASSERT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseSlots);
    screen->cursorB->SetIndex(6);
    Tap(KeyCode::Return);
    Step();
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kChooseDestination);
    screen->cursorB->SetIndex(0);
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->groupSlots1, (Slots{0, 0, 0, 0}));
    EXPECT_EQ(screen->groupSlots2, (Slots{0, 0, 2, 0})) << "cell 6 is party 2's slot 2";
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseSlots);

    // The same occupied slot twice empties it, and Brann is free in the roster again.
    screen->cursorB->SetIndex(6);
    Tap(KeyCode::Return);
    Step();
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->groupSlots2, (Slots{0, 0, 0, 0}));
    EXPECT_TRUE(FigureShown(view->rosterEntries[1].get()));
    EXPECT_EQ(screen->picked, 0);
}

TEST_F(PartySplitScreenTest, AnInitialMemberIsNeitherPickedNorReplaced) {
    Open(4, 1, false, game::CharacterPickerView::RestrictionTable{{0, {3}}});
    EXPECT_EQ(screen->groupSlots1, (Slots{3, 0, 0, 0}));
    screen->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4})) << "the initial member's slot is not picked";
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseSlots);

    Tap(KeyCode::UpArrow);
    screen->cursorA->SetIndex(0);
    Tap(KeyCode::Return);
    ASSERT_EQ(screen->CurrentState(), PartySplitScreen::kPlaceRosterPick);
    screen->cursorB->SetIndex(0);
    screen->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(screen->groupSlots1, (Slots{3, 0, 0, 0}));
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kPlaceRosterPick);
}

TEST_F(PartySplitScreenTest, ConfirmingHandsTheReceiverListsOfItsOwn) {
    Open(4, 2);
    screen->groupSlots1 = {1, 2, 0, 0};
    Tap(KeyCode::Tab);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4})) << "party 2 is empty";
    EXPECT_TRUE(confirmed.empty());

    screen->groupSlots2 = {0, 0, 3, 4};
    screen->played.clear();
    Tap(KeyCode::Tab);
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(confirmed[0].first, (Slots{1, 2, 0, 0}));
    EXPECT_EQ(confirmed[0].second, (Slots{0, 0, 3, 4}));
    EXPECT_EQ(confirmed[0].third, (Slots{0, 0, 0, 0}));
    EXPECT_EQ(screen->CurrentState(), game::StatusPanelController::kIdleState);
    EXPECT_EQ(screen->groupSlots1, (Slots{0, 0, 0, 0})) << "the screen's own lists are reset";
    EXPECT_FALSE(handedOwnLists) << "the receiver gets copies, which the reset leaves alone";
}

TEST_F(PartySplitScreenTest, TheAlternateLayoutAsksFirstWithTheCursorOnNo) {
    Open(4, 3, true);
    EXPECT_EQ(view->captionLabel->text(), "Alternate");
    EXPECT_TRUE(view->altLayoutObject->activeSelf());
    EXPECT_FALSE(view->normalLayoutObject->activeSelf());
    EXPECT_EQ(view->sharedBlock[2]->entryView->numberLabel->text(), "9");
    EXPECT_EQ(screen->GetGridEntries(3)[4], view->sharedBlock[4].get()) << "cell 4 is party 3's slot 0";

    screen->groupSlots1 = {0, 1, 0, 0};
    screen->cursorB->SetIndex(5);
    Step();
    Tap(KeyCode::Tab);
    ASSERT_EQ(screen->CurrentState(), PartySplitScreen::kConfirm) << "only party 1 needs a member";
    ASSERT_NE(screen->popup(), nullptr);
    EXPECT_EQ(screen->popup()->cursor(), 1);
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseSlots) << "no returns to the slots";
    EXPECT_TRUE(confirmed.empty());
    EXPECT_EQ(view->keyGuide->transform()->parent(), view->guideHome->transform());

    Tap(KeyCode::Tab);
    ASSERT_EQ(screen->CurrentState(), PartySplitScreen::kConfirm);
    Taps({KeyCode::LeftArrow, KeyCode::Return});
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].first, (Slots{0, 1, 0, 0}));
    EXPECT_EQ(screen->CurrentState(), game::StatusPanelController::kIdleState);
}

TEST_F(PartySplitScreenTest, TheStatusPageReturnsToTheStateItWasOpenedFrom) {
    auto* host = party_split_test::Child(nullptr, "Host")->AddComponent<RecordingPageHost>();
    screen->detailHost = host;
    Open(4, 2);
    Tap(KeyCode::UpArrow);
    screen->cursorA->SetIndex(2);
    Tap(KeyCode::Return);
    ASSERT_EQ(screen->CurrentState(), PartySplitScreen::kPlaceRosterPick);
    screen->played.clear();

    // Input action 3 on the slot under the cursor: empty, so refused.
    Tap(KeyCode::Q);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4}));
    screen->groupSlots2 = {4, 0, 0, 0};
    screen->cursorB->SetIndex(2);
    Tap(KeyCode::Q);
    Step();
    ASSERT_EQ(screen->CurrentState(), PartySplitScreen::kStatusPage);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"open 0", "page 0"}));
    EXPECT_EQ(static_cast<game::OwnedCharacter*>(host->shown.get())->GetId(), 4);
    EXPECT_FALSE(view->returnPart->activeSelf());

    ASSERT_TRUE(host->closeRequest);
    host->closeRequest();
    Step(2);
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kPlaceRosterPick) << "back to placing Cela";
    EXPECT_EQ(screen->picked, 3);
    EXPECT_TRUE(screen->cursorC->gameObject()->activeSelf()) << "the marker still shows";
    EXPECT_TRUE(view->returnPart->activeSelf());
    EXPECT_EQ(host->calls.back(), "close");
}

TEST_F(PartySplitScreenTest, AClickLeavesForTheOtherAreaOrSelectsThenDecides) {
    Open(4, 2);
    const auto click = [](game::PartySplitEntry* entry) { entry->OnPointerClick({}); };
    // From the slots, a roster entry: the roster, on that entry.
    click(view->rosterEntries[2].get());
    Step();
    ASSERT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseRoster);
    EXPECT_EQ(RosterIndex(), 2);
    // Another roster entry selects it; the entry under the cursor decides (Brann is picked).
    screen->played.clear();
    click(view->rosterEntries[1].get());
    EXPECT_EQ(RosterIndex(), 1);
    click(view->rosterEntries[1].get());
    Step();
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kPlaceRosterPick);
    EXPECT_EQ(screen->picked, 2);
    // Placing: a click on cell 6 selects it, a second places Brann there; the roster's clicks are off.
    click(view->rosterEntries[3].get());
    EXPECT_EQ(screen->picked, 2);
    click(view->partyBlock2[2].get());
    EXPECT_EQ(SlotIndex(), 6);
    click(view->partyBlock2[2].get());
    Step();
    EXPECT_EQ(screen->groupSlots2, (Slots{0, 0, 2, 0}));
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseRoster);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 2, 2, 2}));
}

TEST_F(PartySplitScreenTest, CancelDoesNothingAndAStatusPageNeedsACharacter) {
    Open(4, 2);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseSlots);
    EXPECT_TRUE(screen->played.empty());
    Tap(KeyCode::Q);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4})) << "an empty slot has no page";
    EXPECT_EQ(screen->CurrentState(), PartySplitScreen::kBrowseSlots);
}

}  // namespace
