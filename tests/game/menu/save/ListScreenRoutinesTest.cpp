#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/save/KeyedEntryList.h"
#include "game/menu/save/KeyedEntryListB.h"
#include "game/menu/save/MasterRecordListScreen.h"
#include "game/menu/save/RecordPickListA.h"
#include "game/menu/save/RecordPickListB.h"
#include "game/menu/save/ValueRow.h"
#include "game/menu/save/ValueRowList.h"
#include "support/EngineTest.h"

namespace {

using game::ContentRecord;
using game::save::KeyedEntry;
using game::save::KeyedEntryList;

std::unique_ptr<ContentRecord> Record(std::int32_t c0, std::int32_t c1, std::int32_t c2, std::int32_t c3) {
    return master_test::MakeRecord<ContentRecord>({{0, c0}, {1, c1}, {2, c2}, {3, c3}});
}

TEST(KeyedEntryListTest, TheLookupGivesTheFirstPresentEntryOfTheTargetsKeyAndZeroWithoutOne) {
    const KeyedEntry a{4};
    const KeyedEntry b{7};
    const KeyedEntry b2{7};
    const KeyedEntry target{7};
    struct Case {
        const char* name;
        std::vector<const KeyedEntry*> entries;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"empty", {}, 0},
        {"all missing", {nullptr, nullptr}, 0},
        {"none matches", {&a, nullptr, &a}, 0},
        {"missing entries skipped", {nullptr, &a, &b}, 2},
        {"the first of two", {&a, &b2, &b}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyedEntryList::IndexOf(c.entries, target), c.expected);
    }
    // The second list is the same family.
    EXPECT_EQ(game::save::KeyedEntryListB::IndexOf({&a, &b}, target), 1);
}

TEST(MasterRecordListScreenTest, EachTestReadsItsColumns) {
    using game::save::MasterRecordListScreen;
    const auto entry = Record(5, 8, 3, 9);
    const auto sameColumn1 = Record(1, 8, 0, 0);
    const auto otherColumn1 = Record(5, 2, 5, 8);
    EXPECT_TRUE(MasterRecordListScreen::HasColumn1Value(8)(entry.get()));
    EXPECT_FALSE(MasterRecordListScreen::HasColumn1Value(5)(entry.get()));
    EXPECT_TRUE(MasterRecordListScreen::HasSameColumn1(*sameColumn1)(entry.get()));
    EXPECT_FALSE(MasterRecordListScreen::HasSameColumn1(*otherColumn1)(entry.get()));
    // Column 0 of the entry against column 2 of the record.
    EXPECT_TRUE(MasterRecordListScreen::MatchesColumn2(*otherColumn1)(entry.get()));
    EXPECT_FALSE(MasterRecordListScreen::MatchesColumn2(*entry)(entry.get()));
    // Column 1 of the entry against column 3 of the record.
    EXPECT_TRUE(game::save::RecordPickListB::MatchesColumn3(*otherColumn1)(entry.get()));
    EXPECT_FALSE(game::save::RecordPickListB::MatchesColumn3(*entry)(entry.get()));
    EXPECT_FALSE(MasterRecordListScreen::HasColumn1Value(0)(nullptr));
}

class ListScreenRoutinesTest : public EngineTest {};

TEST_F(ListScreenRoutinesTest, TheSelectedIdTestReadsThePositionWhenItRuns) {
    auto* list = eng::GameObject::Create("List")->AddComponent<game::save::RecordPickListA>();
    list->ids = {3, 8};
    const auto test = list->MatchesSelectedId();
    const auto entry = Record(1, 8, 0, 0);
    EXPECT_FALSE(test(entry.get()));
    list->position = 1;
    EXPECT_TRUE(test(entry.get()));
    list->position = 2;
    EXPECT_FALSE(test(entry.get())) << "a position past the ids matches nothing";
}

TEST_F(ListScreenRoutinesTest, PauseInputEndsAtOnceWithoutATargetAndOtherwiseReenablesItsTarget) {
    eng::Routine none = game::save::MasterRecordListScreen::PauseInput(nullptr);
    EXPECT_FALSE(none.MoveNext()) << "no target: no wait";

    auto* owner = eng::GameObject::Create("Screen")->AddComponent<game::save::MasterRecordListScreen>();
    auto* target = eng::GameObject::Create("Target")->AddComponent<game::save::KeyedEntryList>();
    owner->StartCoroutine(game::save::MasterRecordListScreen::PauseInput(target));
    EXPECT_FALSE(target->enabled());
    EXPECT_TRUE(host.RunUntil([target] { return target->enabled(); }, 60));
}

TEST_F(ListScreenRoutinesTest, ARowRefreshedTwiceKeepsOneListenerAndEachClickReportsItsIndex) {
    auto* list = eng::GameObject::Create("Rows")->AddComponent<game::save::ValueRowList>();
    eng::GameObject* rowObject = eng::GameObject::CreateUI("Row");
    auto* row = rowObject->AddComponent<game::save::ValueRow>();
    row->button = rowObject->AddComponent<eng::Button>();
    row->cover = eng::GameObject::CreateUI("Cover");
    row->value = 40;
    row->index = 3;
    std::vector<std::int32_t> reported;
    list->rowAction = [&reported](std::int32_t index) { reported.push_back(index); };
    list->currentValue = 10;

    list->RefreshRows(*row);
    list->RefreshRows(*row);
    EXPECT_FALSE(row->IsSelected());
    EXPECT_TRUE(row->cover->activeSelf());
    row->button->onClick.Invoke();
    row->button->onClick.Invoke();
    EXPECT_EQ(reported, (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(list->currentValue, 40);
    EXPECT_EQ(list->cursorIndex(), 3);
    list->RefreshRows(*row);
    EXPECT_TRUE(row->IsSelected()) << "the clicked row shows the current value";
    EXPECT_FALSE(row->cover->activeSelf());
}

TEST_F(ListScreenRoutinesTest, TheNextFrameRunnerActsOnceAtTheEndOfTheFrame) {
    auto* list = eng::GameObject::Create("List")->AddComponent<KeyedEntryList>();
    int calls = 0;
    list->RunNextFrame([&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
