/*
 * Drives the staggered grid screen and its plain variant through recording subclasses, which store
 * the cells, enable flags and row-count index they are handed instead of drawing them. The data
 * tests fill the user's known jobs with table records, then check how many cells are enabled,
 * which order the records take and what assigning one changes. The input tests tap scripted keys,
 * call the input handler by hand and compare the callbacks that fired. The known jobs and the
 * rules provider live in shared singletons, so they must be set before the grid call that reads
 * them.
 */
#include "game/menu/controllers/MemberGridController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/controllers/MemberGridControllerPlain.h"
#include "game/menu/controllers/StaggeredGridController.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace {

using game::StaggeredGridController;

// The grid reads this order through the ServiceHub, so it has an effect only after a test installs
// the object there.
class OrderRules final : public game::CharacterRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> OrderIds() const override { return order; }
    std::vector<std::int32_t> order;
};

// A grid screen that keeps what it is asked to draw, over either variant.
template <class Base>
class Recording final : public Base {
public:
    // Value, position and record id of each SetCell call, in call order. A position past the last
    // record is handed record id 0.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> cells;
    // EnableCell indexes this without a bounds check, so it is sized up front and positions must
    // stay below kCellCount.
    std::vector<bool> enabled = std::vector<bool>(StaggeredGridController::kCellCount, false);
    // Starts at -1, which no case expects, so an index of 0 shows that SetGridRowCount was really
    // called.
    std::int32_t rowCountIndex = -1;

protected:
    void SetCell(std::int32_t value, std::int32_t position, std::int32_t recordId) override {
        cells.emplace_back(value, position, recordId);
    }
    void EnableCell(std::int32_t position, bool on) override { enabled[position] = on; }
    void SetGridRowCount(std::int32_t index) override { rowCountIndex = index; }
};
using RecordingGrid = Recording<StaggeredGridController>;

// The sample's four jobs as the party's kind list, in the order the test sets.
class MemberGridDataTest : public PartyDataTest {
protected:
    // Load comes first because KnowJobs looks its records up in the loaded tables.
    void SetUp() override {
        Load();
        grid = eng::GameObject::CreateUI("Grid")->AddComponent<RecordingGrid>();
        grid->set_enabled(false);
        grid->Initialize();
    }
    // Replaces the known jobs instead of adding to them, so each case starts from exactly the
    // given ids. A repeated id counts once per entry. Each id needs a record, since Ids
    // dereferences every pointer.
    static void KnowJobs(const std::vector<std::int32_t>& ids) {
        auto& known = game::UserDataManager::Instance().KnownJobs();
        known.clear();
        for (std::int32_t id : ids)
            known.push_back(game::RecordLookup::Find<game::Table23Record>(id));
    }
    static std::vector<std::int32_t> Ids(const game::MemberGridController::RecordList& records) {
        std::vector<std::int32_t> ids;
        for (const auto* record : records)
            ids.push_back(record->GetId());
        return ids;
    }

    RecordingGrid* grid = nullptr;
};

// Rows alternate between 5 and 6 cells, so one to four rows make 5, 11, 16 and 22 cells. A row
// that is needed is enabled whole: 12 records exceed the first two rows (11) by one, which brings
// in the third row and gives 16 cells. The index is the number of rows less one, and with no
// records one row stays enabled.
TEST_F(MemberGridDataTest, TheRecordsEnableWholeRowsOfTheStaggeredGrid) {
    // records, enabled cells, row-count index
    const std::vector<std::tuple<int, int, int>> cases{{0, 5, 0},   {5, 5, 0},   {6, 11, 1}, {11, 11, 1},
                                                       {12, 16, 2}, {16, 16, 2}, {17, 22, 3}};
    for (const auto& [records, cells, index] : cases) {
        // The parentheses build a vector of that many copies of id 1; braces would make a
        // two-element list. Only the count matters here.
        KnowJobs(std::vector<std::int32_t>(records, 1));
        grid->SetupGridCells(StaggeredGridController::kCellCount);
        for (int i = 0; i < StaggeredGridController::kCellCount; ++i)
            EXPECT_EQ(grid->enabled[i], i < cells) << records << " records, cell " << i;
        EXPECT_EQ(grid->rowCountIndex, index) << records;
    }
}

TEST_F(MemberGridDataTest, TheRulesOrderTheRecordsAndSetAllCellsHandsTheirIdsOut) {
    KnowJobs({1, 2, 3, 4});
    EXPECT_EQ(Ids(game::MemberGridController::GetGridRecords()), (std::vector<std::int32_t>{1, 2, 3, 4}));
    auto rules = std::make_shared<OrderRules>();
    rules->order = {3, 1};
    game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookC, rules);
    // Records the list leaves out come first, in their stored order.
    EXPECT_EQ(Ids(grid->SetAllCells(7, 6)), (std::vector<std::int32_t>{2, 4, 3, 1}));
    using Cell = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    // Value 7 goes to each of the 6 cells asked for. The four records take positions 0 to 3 and
    // the last two cells get id 0, while the returned list holds just the four records.
    EXPECT_EQ(grid->cells,
              (std::vector<Cell>{{7, 0, 2}, {7, 1, 4}, {7, 2, 3}, {7, 3, 1}, {7, 4, 0}, {7, 5, 0}}));

    // The plain grid hands out the same cells in the same order.
    auto* plain =
        eng::GameObject::CreateUI("Plain")->AddComponent<Recording<game::MemberGridControllerPlain>>();
    plain->set_enabled(false);
    plain->Initialize();
    plain->SetAllCells(7, 6);
    EXPECT_EQ(plain->cells, grid->cells);
}

TEST_F(MemberGridDataTest, AnAssignedRecordBecomesTheMembersCurrentJob) {
    KnowJobs({1, 2, 3, 4});
    auto member = std::make_shared<game::OwnedCharacter>();
    member->SetId(1);
    member->SetActive(true);
    const auto* record = data->Get<game::CharacterRecord>(1);
    member->SetCharacterRecord(record, true);
    member->SetProgressId(1);
    game::UserDataManager::Instance().Characters().push_back(member);
    game::MemberGridController::AssignRecord(*member, 3);
    // Read back from the user data, which shares the member object, so a change made through the
    // reference shows there.
    EXPECT_EQ(game::UserDataManager::Instance().Characters()[0]->GetProgressId(), 3);
    // A null member and the id -1 both give false instead of failing.
    EXPECT_FALSE(game::MemberGridController::IsBlockedByRule(nullptr, 3));
    EXPECT_FALSE(game::MemberGridController::IsBlockedByRule(member.get(), -1));
}

class MemberGridInputTest : public InputFixture {
protected:
    MemberGridInputTest() {
        grid = eng::GameObject::CreateUI("Grid")->AddComponent<RecordingGrid>();
        grid->set_enabled(false);
        grid->Initialize();
        grid->onDecide = [this](std::int32_t index) { events.push_back("decide " + std::to_string(index)); };
        grid->onOption2 = [this] { events.push_back("option2"); };
        grid->onCancel = [this] { events.push_back("cancel"); };
    }
    // All keys get the same tap time, so when several go down together the order of the checks in
    // HandleInput decides which one acts. HandleInput runs once, after the frame that takes in the
    // taps.
    void Press(std::vector<eng::KeyCode> keys) {
        Frames(1);
        for (eng::KeyCode key : keys)
            script->Tap(key, Next());
        Frames(1);
        grid->HandleInput();
    }

    RecordingGrid* grid = nullptr;
    std::vector<std::string> events;
};

// One press yields one event even with two keys down: Return with Q gives just the decide, Q with
// Backspace just option2. The decide reports index 0 because nothing has moved the selection.
TEST_F(MemberGridInputTest, DecideComesBeforeOption2AndOption2BeforeCancel) {
    Press({eng::KeyCode::Return, eng::KeyCode::Q});
    Press({eng::KeyCode::Q, eng::KeyCode::Backspace});
    Press({eng::KeyCode::Backspace});
    EXPECT_EQ(events, (std::vector<std::string>{"decide 0", "option2", "cancel"}));
}

TEST_F(MemberGridInputTest, TheScrollArrowsFollowThePosition) {
    eng::GameObject* root = eng::GameObject::CreateUI("List");
    auto* scroller = root->AddComponent<game::VerticalListScroller>();
    eng::ScrollRect* scroll = list_test::MakeScrollRect(root, {300.0f, 600.0f});
    scroller->scrollRect = scroll;
    eng::GameObject* arrowA = eng::GameObject::CreateUI("A");
    eng::GameObject* arrowB = eng::GameObject::CreateUI("B");
    // vertical position (1 = top), arrow A shown, arrow B shown
    const std::vector<std::tuple<float, bool, bool>> cases{
        {0.0f, true, false}, {1.0f, false, true}, {0.5f, true, true}};
    // Arrow A stands for more content above and arrow B for more below: at the bottom only A
    // shows, at the top only B, and in between both.
    for (const auto& [y, a, b] : cases) {
        scroll->set_verticalNormalizedPosition(y);
        StaggeredGridController::ShowScrollArrows(scroller, arrowA, arrowB);
        EXPECT_EQ(arrowA->activeSelf(), a) << y;
        EXPECT_EQ(arrowB->activeSelf(), b) << y;
    }
    // Nothing scrolls: no arrow.
    scroll->content->set_sizeDelta({300.0f, 100.0f});
    StaggeredGridController::ShowScrollArrows(scroller, arrowA, arrowB);
    EXPECT_FALSE(arrowA->activeSelf());
    EXPECT_FALSE(arrowB->activeSelf());
}

}  // namespace
