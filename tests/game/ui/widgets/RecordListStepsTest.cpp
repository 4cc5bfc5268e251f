#include "game/ui/widgets/RecordListSteps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace record_list_steps_test {
namespace {

using eng::KeyCode;
using Move = game::GridListNavigation::Move;

// The default keys of the page actions.
constexpr KeyCode kRecordPageUpKey = KeyCode::Z;
constexpr KeyCode kRecordPageDownKey = KeyCode::X;

// A cursor over a record list; a key is held while one step runs, as a fresh press or a repeat.
class RecordListStepsTest : public InputFixture {
protected:
    void SetUp() override { cursor = eng::GameObject::CreateUI("Cursor")->AddComponent<game::MenuCursor>(); }

    template <class Step>
    Move HoldWhile(KeyCode key, std::int32_t from, const Step& step) {
        cursor->SetIndex(from);
        const std::int64_t start = eng::Time::frameCount() + 1;
        eng::InputScript::Current().Hold(key, start, start + 5);
        Frames(2);
        const Move move = step();
        Frames(6);
        return move;
    }
    Move Grid(KeyCode key, std::int32_t from, bool fresh, std::int32_t count = 10, std::int32_t columns = 4) {
        return HoldWhile(key, from, [&] {
            return game::RecordListSteps::GridStep(
                *cursor, count, columns, 8, fresh, [this](std::int32_t to) { steps.push_back(to); },
                [this](std::int32_t to) { pages.push_back(to); });
        });
    }

    game::MenuCursor* cursor = nullptr;
    std::vector<std::int32_t> steps;
    std::vector<std::int32_t> pages;
};

TEST_F(RecordListStepsTest, AGridWrapsIntoTheSameColumnOnAFreshPressAndStopsWhileHeld) {
    struct Case {
        std::int32_t from;
        KeyCode key;
        bool fresh;
        std::int32_t to;
    };
    // Ten entries in four columns: rows 0-3, 4-7 and 8-9.
    const std::vector<Case> cases{
        {1, KeyCode::UpArrow, true, 9},    {9, KeyCode::UpArrow, false, 5},
        {5, KeyCode::UpArrow, false, 1},   {1, KeyCode::UpArrow, false, 1},
        {9, KeyCode::DownArrow, true, 1},  {2, KeyCode::UpArrow, true, 6},
        {9, KeyCode::DownArrow, false, 9}, {6, KeyCode::DownArrow, true, 2},
        {0, KeyCode::LeftArrow, true, 9},  {0, KeyCode::LeftArrow, false, 0},
        {9, KeyCode::RightArrow, true, 0}, {4, KeyCode::RightArrow, false, 5},
    };
    for (const Case& c : cases) {
        steps.clear();
        EXPECT_NE(Grid(c.key, c.from, c.fresh), Move::None);
        EXPECT_EQ(cursor->Index(), c.to) << c.from << (c.fresh ? " fresh" : " held");
        EXPECT_EQ(steps, std::vector<std::int32_t>{c.to}) << "every step reports, a stop too";
    }
    EXPECT_TRUE(pages.empty());
}

TEST_F(RecordListStepsTest, ThePageActionsMoveByTheirStepWithinTheEnds) {
    EXPECT_EQ(Grid(kRecordPageDownKey, 5, true), Move::PageDown);
    EXPECT_EQ(cursor->Index(), 9) << "clamped to the final entry";
    EXPECT_EQ(Grid(kRecordPageUpKey, 5, true), Move::PageUp);
    EXPECT_EQ(cursor->Index(), 0);
    EXPECT_EQ(Grid(kRecordPageDownKey, 1, true), Move::PageDown);
    EXPECT_EQ(cursor->Index(), 9);
    EXPECT_EQ(pages, (std::vector<std::int32_t>{9, 0, 9}));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(Grid(KeyCode::Return, 3, true), Move::None);
    EXPECT_EQ(cursor->Index(), 3);
}

TEST_F(RecordListStepsTest, AColumnWrapsOnlyOnAFreshPress) {
    const auto list = [this](KeyCode key, std::int32_t from, bool fresh) {
        return HoldWhile(key, from, [&] {
            return game::RecordListSteps::ListStep(*cursor, 5, fresh,
                                                   [this](std::int32_t to) { steps.push_back(to); });
        });
    };
    EXPECT_EQ(list(KeyCode::UpArrow, 0, true), Move::Up);
    EXPECT_EQ(cursor->Index(), 4);
    list(KeyCode::UpArrow, 0, false);
    EXPECT_EQ(cursor->Index(), 0);
    list(KeyCode::DownArrow, 4, true);
    EXPECT_EQ(cursor->Index(), 0);
    list(KeyCode::DownArrow, 4, false);
    EXPECT_EQ(cursor->Index(), 4);
    EXPECT_EQ(list(KeyCode::LeftArrow, 2, true), Move::None) << "a column has no sideways step";
    EXPECT_EQ(cursor->Index(), 2);
}

}  // namespace
}  // namespace record_list_steps_test
