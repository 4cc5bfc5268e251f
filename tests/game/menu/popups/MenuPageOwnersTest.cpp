// The list page's scroll routine, and the record test on a master record's first string column.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordPredicates.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/popups/MenuListPage.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace {

class MenuPageOwnersTest : public save_flow_test::SaveFlowFixture {};

// The scroll routine acts in the same frame when the row is shown, else after scrolling the item to the top.
TEST_F(MenuPageOwnersTest, TheListScrollActsAtOnceWhenTheRowIsShown) {
    game::RecyclingListView* list = list_test::MakeList(9, 4, 1);
    list->scrollRect->set_verticalNormalizedPosition(1.0f);
    list->Initialize(20, [](std::int32_t, eng::GameObject*) {});
    auto* page = list->gameObject()->AddComponent<game::MenuListPage>();
    page->list = list;
    int done = 0;
    ASSERT_NE(list->GetRowById(1), nullptr);
    eng::Routine shown = page->ScrollToRowRoutine(1, [&done] { ++done; });
    EXPECT_FALSE(shown.MoveNext());
    EXPECT_EQ(done, 1);

    ASSERT_EQ(list->GetRowById(15), nullptr);
    eng::Routine far = page->ScrollToRowRoutine(15, [&done] { ++done; });
    EXPECT_TRUE(far.MoveNext());
    EXPECT_EQ(done, 1);
    EXPECT_NE(list->GetRowById(15), nullptr);
    EXPECT_FALSE(far.MoveNext());
    EXPECT_EQ(done, 2);
}

TEST_F(MenuPageOwnersTest, TheStringTestComparesTheRecordsFirstStringColumn) {
    const auto named = master_test::MakeRecord<game::ContentRecord>({{0, 1}}, {{0, "herb"}});
    EXPECT_TRUE(game::RecordPredicates::String0Is("herb")(named.get()));
    EXPECT_FALSE(game::RecordPredicates::String0Is("stone")(named.get()));
    EXPECT_FALSE(game::RecordPredicates::String0Is("")(nullptr));
}

}  // namespace
