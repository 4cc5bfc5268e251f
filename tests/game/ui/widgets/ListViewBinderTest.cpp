#include "game/ui/widgets/ListViewBinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/ui/widgets/ListFixture.h"
#include "support/EngineTest.h"

namespace {

using game::ListViewBinder;
using list_test::MakeList;

class ListViewBinderTest : public EngineTest {
protected:
    // Each fill: the item and the row's place in the pool.
    struct Filled {
        std::string item;
        eng::GameObject* row;
    };
    ListViewBinder::Fill<std::string> Recorder(std::vector<Filled>& into) {
        return [&into](const std::string& item, eng::GameObject* row) { into.push_back({item, row}); };
    }
};

TEST_F(ListViewBinderTest, NoItemsGiveCountZeroAndNeverFill) {
    auto* list = MakeList(8, 4, 1);
    std::vector<Filled> fills;
    ListViewBinder::Bind<std::string>(list, nullptr, Recorder(fills));
    EXPECT_EQ(list->itemCount(), 0);
    const std::vector<std::string> none;
    ListViewBinder::Bind<std::string>(list, none, Recorder(fills));
    EXPECT_EQ(list->itemCount(), 0);
    EXPECT_TRUE(fills.empty());
    for (const auto& row : list->rows)
        EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(ListViewBinderTest, TheBindingHoldsACopyUntilTheNextBind) {
    auto* list = MakeList(8, 4, 1);
    std::vector<std::string> items{"Herb Tonic", "Mana Draught"};
    std::vector<Filled> fills;
    ListViewBinder::Bind<std::string>(list, items, Recorder(fills));
    items.push_back("Clearwater");
    items[0] = "changed";
    list->RefreshAt(0.5f);
    EXPECT_EQ(list->itemCount(), 2);
    EXPECT_EQ(list->GetRowById(2), nullptr);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].item, "Herb Tonic");

    ListViewBinder::Bind<std::string>(list, items, Recorder(fills));
    EXPECT_EQ(list->itemCount(), 3);
    EXPECT_EQ(fills.back().item, "Clearwater");
}

TEST_F(ListViewBinderTest, ScrollingFillsARowOnceEachTimeItTakesANewIndexWithThatItem) {
    auto* list = MakeList(8, 3, 1);
    std::vector<std::string> items;
    for (int i = 0; i < 100; ++i)
        items.push_back("item " + std::to_string(i));
    std::vector<Filled> fills;
    ListViewBinder::Bind<std::string>(list, items, Recorder(fills));
    const auto shownBefore = [&] { return list->shownIndex(); };
    std::vector<std::int32_t> previous = shownBefore();
    std::size_t expectedFills = 0;
    for (std::int32_t index : previous)
        expectedFills += index >= 0 ? 1 : 0;
    EXPECT_EQ(fills.size(), expectedFills) << "only the rows the window needs";
    // Scroll down through the list and back up, a line at a time.
    std::vector<float> positions;
    for (int step = 0; step <= 40; ++step)
        positions.push_back(1.0f - static_cast<float>(step) / 40.0f);
    for (int step = 39; step >= 0; --step)
        positions.push_back(1.0f - static_cast<float>(step) / 40.0f);
    for (float position : positions) {
        const std::size_t before = fills.size();
        list->RefreshAt(position);
        const std::vector<std::int32_t>& now = list->shownIndex();
        std::size_t changed = 0;
        for (std::size_t slot = 0; slot < now.size(); ++slot)
            if (now[slot] != previous[slot] && now[slot] >= 0)
                ++changed;
        ASSERT_EQ(fills.size() - before, changed) << "at " << position;
        for (std::size_t i = before; i < fills.size(); ++i) {
            const Filled& fill = fills[i];
            std::size_t slot = 0;
            while (slot < list->rows.size() && list->rows[slot]->gameObject() != fill.row)
                ++slot;
            ASSERT_LT(slot, now.size());
            EXPECT_EQ(fill.item, items[static_cast<std::size_t>(now[slot])]);
        }
        previous = now;
    }
    EXPECT_GT(fills.size(), 100u) << "every item came into view at least once";
}

TEST_F(ListViewBinderTest, ARebindReplacesTheFillAction) {
    auto* list = MakeList(8, 4, 1);
    const std::vector<std::string> items(20, "x");
    std::vector<Filled> first;
    std::vector<Filled> second;
    ListViewBinder::Bind<std::string>(list, items, Recorder(first));
    const std::size_t firstCount = first.size();
    ListViewBinder::Bind<std::string>(list, items, Recorder(second));
    list->RefreshAt(0.0f);
    list->RefreshAt(1.0f);
    EXPECT_EQ(first.size(), firstCount);
    EXPECT_GT(second.size(), 0u);
}

TEST_F(ListViewBinderTest, AMissingViewOrFillActionIsANullReference) {
    const std::vector<std::string> items{"a"};
    EXPECT_THROW(
        ListViewBinder::Bind<std::string>(nullptr, items, [](const std::string&, eng::GameObject*) {}),
        eng::NullReferenceException);
    auto* list = MakeList(4, 4, 1);
    EXPECT_THROW(ListViewBinder::Bind<std::string>(list, items, nullptr), eng::NullReferenceException);
}

TEST_F(ListViewBinderTest, TheRoutineBindsInItsFirstStepAndEndsAFrameLater) {
    auto* list = MakeList(8, 4, 1);
    const std::vector<std::string> items{"a", "b", "c"};
    std::vector<Filled> fills;
    bool ended = false;
    list->StartCoroutine([](eng::Routine bind, bool* flag) -> eng::Routine {
        co_yield std::move(bind);
        *flag = true;
    }(ListViewBinder::BindRoutine<std::string>(list, &items, Recorder(fills)), &ended));
    EXPECT_EQ(list->itemCount(), 3);
    EXPECT_EQ(fills.size(), 3u);
    EXPECT_FALSE(ended);
    Frames(2);
    EXPECT_TRUE(ended);
}

}  // namespace
