// The direction arrow row: one turned arrow per step, codes that are no direction, the highlighted range.

#include "game/ui/widgets/DirectionArrowRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/DirectionArrow.h"
#include "support/EngineTest.h"

namespace {

// Builds rows of a chosen length and reads back what each arrow shows. The slot and its image are
// separate objects, because a slot can be shown while its image is hidden.
class DirectionArrowRowTest : public EngineTest {
protected:
    game::DirectionArrowRow* MakeRow(int arrowCount) {
        // The object's name matters: the test of a list that is too long looks for it in the error
        // text.
        auto* row = eng::GameObject::CreateUI("CommandArrows")->AddComponent<game::DirectionArrowRow>();
        for (int i = 0; i < arrowCount; ++i) {
            eng::GameObject* slot = eng::GameObject::CreateUI("Arrow");
            slot->transform()->SetParent(row->transform(), false);
            auto* arrow = slot->AddComponent<game::DirectionArrow>();
            eng::GameObject* image = eng::GameObject::CreateUI("Image");
            image->transform()->SetParent(slot->transform(), false);
            arrow->image = image->AddComponent<eng::Image>();
            // The arrows are added in the order of the steps, so entry i of the list given to
            // SetDirections goes to arrows[i].
            row->arrows.emplace_back(arrow);
        }
        return row;
    }
    static game::DirectionArrow& Arrow(game::DirectionArrowRow* row, int i) { return *row->arrows[i]; }
    static bool SlotShown(game::DirectionArrowRow* row, int i) {
        return Arrow(row, i).gameObject()->activeSelf();
    }
    static bool ImageShown(game::DirectionArrowRow* row, int i) {
        return Arrow(row, i).image->gameObject()->activeSelf();
    }
    // The turn is on the image and not on the slot, so the slot's own rotation would tell nothing.
    static float Angle(game::DirectionArrowRow* row, int i) {
        return Arrow(row, i).image->transform()->localRotation().eulerAngles().z;
    }
    static eng::Color Colour(game::DirectionArrowRow* row, int i) { return Arrow(row, i).image->color(); }
};

TEST_F(DirectionArrowRowTest, EachCodeTurnsItsArrowClockwiseFromUp) {
    game::DirectionArrowRow* row = MakeRow(8);
    // The result is the number of steps taken from the list, here all eight.
    EXPECT_EQ(row->SetDirections({0, 1, 2, 3, 4, 5, 6, 7}), 8);
    // Euler angles come back in [0, 360): -45 is 315.
    const float expected[] = {90.0f, 45.0f, 0.0f, 315.0f, 270.0f, 225.0f, 180.0f, 135.0f};
    // Code c turns the image to 90 - 45 * c degrees. Code 3 gives -45, read back as 315, and code
    // 7 gives -225, read back as 135.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(std::fmod(Angle(row, i) + 360.0f, 360.0f), expected[i], 0.01f);
        EXPECT_TRUE(SlotShown(row, i));
        EXPECT_TRUE(ImageShown(row, i));
        EXPECT_TRUE(Arrow(row, i).used);
    }
}

TEST_F(DirectionArrowRowTest, CodesThatAreNoDirectionShowTheSlotWithoutImageOrTurn) {
    game::DirectionArrowRow* row = MakeRow(4);
    // Turns all four arrows to 90 degrees first, so that the checks below can tell a rotation left
    // alone from one set back to 0.
    row->SetDirections({0, 0, 0, 0});
    // Codes outside 0 to 7 still count as steps: the result is 3 and their slots are marked used,
    // although no image shows. Only the fourth slot, which has no step, is hidden.
    EXPECT_EQ(row->SetDirections({8, 9, -1}), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SlotShown(row, i));
        EXPECT_FALSE(ImageShown(row, i));
        EXPECT_TRUE(Arrow(row, i).used);
        EXPECT_NEAR(Angle(row, i), 90.0f, 0.01f) << "the earlier rotation stays";
    }
    EXPECT_FALSE(SlotShown(row, 3)) << "a step the list no longer holds is hidden";
    EXPECT_FALSE(Arrow(row, 3).used);
}

TEST_F(DirectionArrowRowTest, AnEmptyListHidesEveryArrow) {
    game::DirectionArrowRow* row = MakeRow(3);
    // Fills the row first, so the empty list has arrows to hide and used flags to clear.
    row->SetDirections({1, 2, 3});
    EXPECT_EQ(row->SetDirections({}), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(SlotShown(row, i));
        EXPECT_FALSE(Arrow(row, i).used);
    }
}

TEST_F(DirectionArrowRowTest, AListLongerThanTheRowShowsWhatFitsThenNamesTheRow) {
    game::DirectionArrowRow* row = MakeRow(2);
    // A try block is used instead of EXPECT_THROW because the message is checked too, and the row
    // is looked at after the throw.
    try {
        row->SetDirections({4, 6, 2});
        // FAIL leaves the test at once, so the checks below run only after the exception was
        // caught.
        FAIL() << "a third step has no arrow";
    } catch (const eng::IndexOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("CommandArrows"), std::string::npos) << error.what();
    }
    // The two steps that fit were written before the third one threw, so the row is left filled
    // and not rolled back. Code 6 gives 90 - 270 = -180, read back as 180.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(SlotShown(row, i));
        EXPECT_TRUE(Arrow(row, i).used);
    }
    EXPECT_NEAR(Angle(row, 1), 180.0f, 0.01f);
}

TEST_F(DirectionArrowRowTest, AMissingArrowIsANullReference) {
    game::DirectionArrowRow* row = MakeRow(1);
    // A second entry that holds no arrow. The list of two codes is no longer than the row, so this
    // is a null reference and not an index out of range.
    row->arrows.emplace_back(nullptr);
    EXPECT_THROW(row->SetDirections({0, 1}), eng::NullReferenceException);
}

TEST_F(DirectionArrowRowTest, TheHighlightedRangeShowsUsedArrowsOnlyWithTheFirstBright) {
    // Both colours are read from the colour table, so the test does not depend on their actual
    // values.
    const eng::Color bright = game::UiColorTable::GetColor(game::UiColorTable::kNormalText);
    const eng::Color dimmed = game::UiColorTable::GetColor(game::UiColorTable::kDimmed);
    struct Case {
        const char* what;
        std::vector<std::int32_t> codes;
        std::int32_t start;
        std::int32_t count;
        std::vector<bool> shown;
    };
    // Start 2 with count 3 would reach index 4, so it is cut to arrows 2 and 3, with 2 bright and
    // 3 dimmed. Arrows 0 and 1 are hidden although they are in use. With only two codes, a range
    // of four still shows just the two used arrows.
    const Case cases[] = {
        {"cut at the row's end", {0, 1, 2, 3}, 2, 3, {false, false, true, true}},
        {"count 0 hides the row", {0, 1, 2, 3}, 0, 0, {false, false, false, false}},
        {"unused arrows stay hidden", {0, 1}, 0, 4, {true, true, false, false}},
        {"a start past the end shows nothing", {0, 1, 2, 3}, 4, 2, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new row, since HighlightRange changes both visibility and colour and
        // would carry over into the next case.
        game::DirectionArrowRow* row = MakeRow(4);
        row->SetDirections(c.codes);
        row->HighlightRange(c.start, c.count);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(SlotShown(row, i), c.shown[i]) << i;
            // The colour is compared only for arrows that should show. What a hidden one holds is
            // left open.
            if (c.shown[i])
                EXPECT_EQ(Colour(row, i), i == c.start ? bright : dimmed) << i;
        }
    }
}

}  // namespace
