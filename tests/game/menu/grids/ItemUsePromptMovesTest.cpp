#include "game/menu/grids/ItemUsePromptScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/EngineTest.h"

namespace {

using Move = game::ItemUsePromptScreen::Move;
using game::ItemUsePromptScreen;

class ItemUsePromptMovesTest : public EngineTest {
protected:
    // The cursor's index after one move from `from` over `count` rows.
    std::int32_t After(Move move, std::int32_t from, std::int32_t count, bool fresh, bool* page = nullptr) {
        game::MenuCursor* cursor = eng::GameObject::CreateUI("Cursor")->AddComponent<game::MenuCursor>();
        cursor->SetIndex(from);
        const bool paged =
            ItemUsePromptScreen::MoveItemCursor(*cursor, move, count, fresh, ItemUsePromptScreen::kPageSize);
        if (page != nullptr)
            *page = paged;
        return cursor->Index();
    }
};

// The two-column list: a fresh press wraps (up from the top row lands on the lowest row of the same column,
// down from the bottom row on the top), a held key stops at the edge.
TEST_F(ItemUsePromptMovesTest, RowAndPlaceMovesWrapOnlyOnAFreshPress) {
    struct Case {
        Move move;
        std::int32_t from;
        std::int32_t count;
        bool fresh;
        std::int32_t to;
    };
    const Case cases[] = {
        {Move::Up, 0, 5, true, 4},     {Move::Up, 1, 5, true, 3},    {Move::Down, 3, 5, true, 4},
        {Move::Down, 4, 5, true, 0},   {Move::Down, 5, 6, true, 1},  {Move::Down, 4, 6, true, 0},
        {Move::Up, 0, 6, true, 4},     {Move::Up, 1, 6, true, 5},    {Move::Up, 3, 6, true, 1},
        {Move::Down, 4, 5, false, 4},  {Move::Down, 5, 6, false, 5}, {Move::Up, 1, 6, false, 1},
        {Move::Left, 0, 5, true, 4},   {Move::Left, 0, 5, false, 0}, {Move::Right, 4, 5, true, 0},
        {Move::Right, 4, 5, false, 4},
    };
    for (const Case& c : cases) {
        bool page = true;
        EXPECT_EQ(After(c.move, c.from, c.count, c.fresh, &page), c.to)
            << "move " << static_cast<int>(c.move) << " from " << c.from << " of " << c.count
            << (c.fresh ? " fresh" : " held");
        EXPECT_FALSE(page);
    }
}

// A page moves fourteen places, stops at the ends and lands on the left column of its row; it never wraps.
TEST_F(ItemUsePromptMovesTest, PagesLandOnTheLeftColumn) {
    bool page = false;
    EXPECT_EQ(After(Move::PageForward, 3, 30, true, &page), 28);
    EXPECT_TRUE(page);
    EXPECT_EQ(After(Move::PageBack, 29, 30, true), 14);
    EXPECT_EQ(After(Move::PageBack, 3, 30, true), 0);
    EXPECT_EQ(After(Move::PageForward, 28, 30, true), 28);

    struct Landing {
        std::int32_t index;
        std::int32_t to;
    };
    for (const Landing& c :
         {Landing{14, 14}, Landing{28, 28}, Landing{29, 28}, Landing{17, 28}, Landing{6, 6}, Landing{15, 14}})
        EXPECT_EQ(ItemUsePromptScreen::PageLanding(c.index, 14, 30), c.to) << c.index;
}

// Party slots [A, empty, C]: moves skip the empty slot; with nobody present the index stays.
TEST_F(ItemUsePromptMovesTest, MemberMovesSkipEmptySlots) {
    const std::vector<bool> party{true, false, true};
    EXPECT_EQ(ItemUsePromptScreen::SkipToMember(1, 3, party, true), 2);
    EXPECT_EQ(ItemUsePromptScreen::SkipToMember(1, 3, party, false), 0);
    EXPECT_EQ(ItemUsePromptScreen::SkipToMember(2, 3, party, false), 2);
    // The forward search goes round to the lowest present slot; the back search to the highest.
    EXPECT_EQ(ItemUsePromptScreen::SkipToMember(1, 2, party, true), 0);
    EXPECT_EQ(ItemUsePromptScreen::SkipToMember(1, 3, {false, false, true}, false), 2);
    EXPECT_EQ(ItemUsePromptScreen::SkipToMember(1, 3, {false, false, false}, true), 1);
}

}  // namespace
