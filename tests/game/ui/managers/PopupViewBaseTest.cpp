/*
 * Covers what the two popup view bases provide to their views: the state machine with its closed
 * test, the scrolling helpers, the cycling text and the builders that turn owned items or ids into
 * list entries. The first group runs on recording views made without a manager, calling
 * Initialize, SetState and Tick by hand. The builders are static and take their input from
 * arguments or from the user data, so their fixture loads the master data first, which gives the
 * entries their names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/PopupViewBaseFixtures.h"
#include "game/ui/widgets/ListFixture.h"
#include "support/EngineTest.h"

namespace {

using game::PickListEntry;
using game::PickListViewBase;
using game::ResultPopupViewBase;
using popup_test::RecordingPickList;
using popup_test::RecordingResultPopup;

// Reduces entries to their ids in order, so that one comparison checks selection, order and
// duplicates together.
std::vector<std::int32_t> PickListIds(const std::vector<PickListEntry>& entries) {
    std::vector<std::int32_t> ids;
    for (const PickListEntry& entry : entries)
        ids.push_back(entry.id);
    return ids;
}

class PopupViewBaseTest : public EngineTest {};

TEST_F(PopupViewBaseTest, FinishedStatesAndARequestOfTheLastCountAsClosed) {
    auto* pick = eng::GameObject::Create("Pick")->AddComponent<RecordingPickList>();
    auto* result = eng::GameObject::Create("Result")->AddComponent<RecordingResultPopup>();
    pick->Initialize();
    result->Initialize();
    EXPECT_EQ(pick->log, (std::vector<std::string>{"enter 0"}));
    // Each view has two finished states at the end of its range: 3 and 4 of the pick list's 0 to
    // 4, and 9 and 10 of the result popup's 0 to 10.
    for (std::int32_t state = 0; state <= 4; ++state) {
        pick->SetState(state);
        EXPECT_EQ(pick->IsClosed(), state >= 3) << state;
    }
    for (std::int32_t state = 0; state <= 10; ++state) {
        result->SetState(state);
        EXPECT_EQ(result->IsClosed(), state >= 9) << state;
    }

    // A request of the last state is finished before the change; a request of the other finished one is not.
    pick->SetState(1);
    pick->SetRequestedState(3);
    EXPECT_FALSE(pick->IsClosed());
    pick->SetRequestedState(4);
    EXPECT_TRUE(pick->IsClosed());
    // Closed although state 1 is still the current one: IsClosed does not mean that the last
    // state's enter hook has run.
    EXPECT_EQ(pick->CurrentState(), 1);
    result->SetState(1);
    result->SetRequestedState(9);
    EXPECT_FALSE(result->IsClosed());
    result->SetRequestedState(10);
    EXPECT_TRUE(result->IsClosed());

    // Tick: the current update, then the change.
    pick->log.clear();
    pick->SetState(2);
    pick->SetRequestedState(4);
    // The first Tick updates state 2 and then enters 4; the update of state 4 comes with the
    // second Tick, never in the one that enters it.
    pick->Tick();
    pick->Tick();
    EXPECT_EQ(pick->log, (std::vector<std::string>{"enter 2", "update 2", "enter 4", "update 4"}));
    result->log.clear();
    result->SetState(8);
    result->SetRequestedState(10);
    result->Tick();
    // State 8 is still updated once after the request, and its exit hook runs before the next
    // state's enter hook.
    EXPECT_EQ(result->log, (std::vector<std::string>{"enter 8", "update 8", "exit 8", "enter 10"}));
}

TEST_F(PopupViewBaseTest, TheResultKeysNameTheFourAnswers) {
    auto* result = eng::GameObject::Create("Result")->AddComponent<RecordingResultPopup>();
    EXPECT_EQ(result->ResultKey(0), "popup.result.first");
    EXPECT_EQ(result->ResultKey(1), "popup.result.second");
    EXPECT_EQ(result->ResultKey(2), "item.command.key_items");
    EXPECT_EQ(result->ResultKey(3), "popup.result.fourth");
    EXPECT_EQ(result->ResultKey(4), "");
}

TEST_F(PopupViewBaseTest, AForcedSideScrollsEvenAVisibleRowAndNoneLeavesIt) {
    auto* list = list_test::MakeList(12, 5, 1);
    list->Initialize(30, [](std::int32_t, eng::GameObject*) {});
    // The side numbers of the two calls differ: ScrollToIndex takes 0 for the top and 2 for the
    // bottom, while KeepRowVisible takes 1 for the top, 2 for the bottom and 0 for no forced side.
    list->ScrollToIndex(10, 2);
    const float bottom = list->scrollRect->verticalNormalizedPosition();
    list->ScrollToIndex(10, 0);
    const float top = list->scrollRect->verticalNormalizedPosition();
    ASSERT_NE(top, bottom);
    eng::GameObject* row = list->GetRowById(10);
    // The row has to be visible at this point, or the unforced call below might rightly scroll and
    // would prove nothing.
    ASSERT_EQ(list->GetRowVisibility(row), 0);

    PickListViewBase::KeepRowVisible(list, 10, row, 0);
    EXPECT_EQ(list->scrollRect->verticalNormalizedPosition(), top) << "visible and not forced: nothing";
    PickListViewBase::KeepRowVisible(list, 10, row, 2);
    EXPECT_EQ(list->scrollRect->verticalNormalizedPosition(), bottom);
    ResultPopupViewBase::KeepRowVisible(list, 10, row, 1);
    EXPECT_EQ(list->scrollRect->verticalNormalizedPosition(), top);
    ResultPopupViewBase::KeepRowVisible(list, 10, nullptr, 0);
    EXPECT_EQ(list->scrollRect->verticalNormalizedPosition(), top) << "no row and no side: nothing";
    // Without a list the call just has to return, even with a side forced.
    PickListViewBase::KeepRowVisible(nullptr, 10, row, 2);

    // A placed row ends the scroll routine in its first step; another scrolls and waits a frame.
    int done = 0;
    auto* behaviour = eng::GameObject::Create("Runner")->AddComponent<RecordingPickList>();
    behaviour->StartCoroutine(ResultPopupViewBase::ScrollRoutine(list, 10, [&] { ++done; }));
    // Starting a coroutine runs it up to its first wait, so for the placed row 10 the callback has
    // already come, with no frame in between.
    EXPECT_EQ(done, 1);
    behaviour->StartCoroutine(ResultPopupViewBase::ScrollRoutine(list, 25, [&] { ++done; }));
    EXPECT_EQ(done, 1);
    // Row 25 exists straight after the scroll, one frame before the callback reports it.
    EXPECT_NE(list->GetRowById(25), nullptr);
    Frames(1);
    EXPECT_EQ(done, 2);
}

TEST_F(PopupViewBaseTest, CycleTextShowsTheNextTextEveryTwoSecondsAndSkipsAnEmptyOne) {
    auto* pick = eng::GameObject::Create("Pick")->AddComponent<RecordingPickList>();
    auto* label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
    label->set_text("start");
    pick->cycleTexts = {"zero", "", "two"};
    pick->StartCoroutine(pick->CycleTextRoutine(label));
    std::vector<std::pair<std::int32_t, std::string>> seen;
    for (int turn = 0; turn < 4; ++turn) {
        // Waits for the index to leave its expected value. It starts at 0 and moves on before a
        // text is shown: 1 is empty and keeps "start", 2 shows "two", 0 shows "zero", and 1 again
        // keeps "zero". The first text is therefore not seen until the index has come round.
        host.RunUntil([&] { return pick->cycleIndex != (turn % 3); }, 200);
        seen.emplace_back(pick->cycleIndex, label->text());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::string>>{
                        {1, "start"}, {2, "two"}, {0, "zero"}, {1, "zero"}}));

    // Without texts the routine ends at once.
    auto* other = eng::GameObject::Create("Other")->AddComponent<RecordingPickList>();
    EXPECT_TRUE(other->StartCoroutine(other->CycleTextRoutine(label)).IsFinished());
}

class PopupEntryBuildersTest : public MasterDataTestBase {
protected:
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    PopupEntryBuildersTest() { EXPECT_TRUE(LoadAll()); }

    std::shared_ptr<game::OwnedItem> Item(std::int32_t id, std::int32_t count) {
        return game::OwnedItem::FromStored(game::OwnedItemData{id, count});
    }
};

TEST_F(PopupEntryBuildersTest, OwnedItemsBecomeEntriesInTheirOrderOrTheSavedOne) {
    const auto tonic = Item(1, 3);
    const auto draught = Item(2, 0);
    const auto water = Item(3, 2);
    const auto salts = Item(4, 1);
    // Item 4 now has its single piece promised. The plain builder goes by the count and still
    // lists it; the ordered builder leaves it out.
    salts->SetPendingCount(1);
    const PickListViewBase::Items items{tonic, draught, water, salts};

    const std::vector<PickListEntry> plain = PickListViewBase::BuildEntries(items);
    EXPECT_EQ(PickListIds(plain), (std::vector<std::int32_t>{1, 3, 4})) << "an empty item is left out";
    EXPECT_EQ(plain[0].name, "item.herb_tonic");
    EXPECT_EQ(plain[0].description, "item.herb_tonic.detail");
    EXPECT_EQ(plain[0].quantity, 3);

    // The saved order first (an id twice gives two entries, an id without an item none), then the rest; an
    // item all of which is promised to actions is left out.
    const auto ordered = PickListViewBase::BuildOrderedEntries(items, {3, 9, 3});
    // From the saved {3, 9, 3} come 3 and 3, as no item has id 9. Of the rest 1 follows, while 2
    // has a count of 0 and 4 is fully promised.
    EXPECT_EQ(PickListIds(ordered), (std::vector<std::int32_t>{3, 3, 1}));

    const auto copied = PickListViewBase::CopyEntries(plain);
    EXPECT_EQ(PickListIds(copied), PickListIds(plain));
    EXPECT_EQ(copied[1].name, "item.clearwater");
}

TEST_F(PopupEntryBuildersTest, TheIdListGivesItsRecordsLastFirstAndOwnedViewsGoByIdDown) {
    game::UserDataManager::Instance().IntListA() = {3, 12, 21};
    const auto entries = ResultPopupViewBase::BuildEntriesFromIdList();
    EXPECT_EQ(PickListIds(entries), (std::vector<std::int32_t>{21, 12, 3}));
    EXPECT_EQ(entries[2].name, "item.clearwater");
    // An entry built from an id alone has no owned count behind it, so its quantity is 0.
    EXPECT_EQ(entries[2].quantity, 0);

    game::UserDataManager::Instance().GetSecondItems() = {{2, 1}, {4, 0}, {3, 5}};
    const auto views = ResultPopupViewBase::BuildOwnedItemViews();
    // Item 4 has a count of 0 and gets no view; the views of 3 and 2 remain, the higher id first.
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].masterId, 3);
    EXPECT_EQ(views[1].masterId, 2);
}

}  // namespace
