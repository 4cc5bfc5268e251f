/*
 * Runs the grid and strip cursor handlers against one screen while a scripted key is held, then
 * checks where the cursor landed, which sounds were played and which indices were selected. The
 * fixture's screen records sounds through an override and selections through a callback. A handler
 * reads the key only when Run is called, so WithKey advances frames around that call. The records
 * build up within a test until they are cleared.
 */
#include "game/menu/options/SlotGridCursorHandler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "game/menu/options/SlotGridScreen.h"
#include "game/menu/options/SlotStripCursorHandler.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;

// The default key of the page-down action.
constexpr KeyCode kPageDownKey = KeyCode::X;

// Keeps the ids of requested sounds in call order, so a test can check both which sound was asked
// for and how often.
class RecordingGridScreen : public game::SlotGridScreen {
public:
    std::vector<std::int32_t> played;
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// A slot grid screen with both cursors and the input services; a key is held while a handler runs, on a
// fresh press (no repeat yet) or in a held repeat.
class SlotGridCursorHandlerTest : public InputFixture {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Grid");
        screen = root->AddComponent<RecordingGridScreen>();
        screen->gridCursor = eng::GameObject::CreateUI("GridCursor")->AddComponent<game::MenuCursor>();
        screen->stripCursor = eng::GameObject::CreateUI("StripCursor")->AddComponent<game::MenuCursor>();
        // Stores the index with its animation flag, which is how the tests tell a plain step
        // (false) from a page jump (true).
        screen->select = [this](std::int32_t index, bool animated) {
            selected.emplace_back(index, animated);
        };
    }
    // Holds the key for the next frames and lets the run see it, fresh or as a repeat.
    template <typename Run>
    void WithKey(KeyCode key, bool fresh, Run run) {
        // The timer is shared by successive calls in a test, so it is reset first; the single tick
        // that follows turns the press into a held repeat.
        screen->repeatTimer.Reset();
        if (!fresh)
            screen->repeatTimer.Tick(nullptr, game::RepeatTimer::kStartInterval,
                                     game::RepeatTimer::kShrinkStep, game::RepeatTimer::kFloor);
        // From frame f the key is held from f+1 to f+6. Run happens at f+2, inside that span, and
        // the last six frames end at f+8, so the key is up again before the next call.
        const std::int64_t start = eng::Time::frameCount() + 1;
        eng::InputScript::Current().Hold(key, start, start + 5);
        Frames(2);
        run();
        Frames(6);
    }

    RecordingGridScreen* screen = nullptr;
    std::vector<std::pair<std::int32_t, bool>> selected;
};

// One move: slot count, starting index, key, fresh or repeated press, and expected index. With two
// columns, {5, 1, UpArrow, true, 3} starts in row 0, column 1 and wraps to row 2; index 5 doesn't
// exist there, so the cursor lands on 3, the lowest slot of that column.
struct GridCase {
    std::int32_t count;
    std::int32_t from;
    KeyCode key;
    bool fresh;
    std::int32_t to;
};

// Each case gets a new fixture object, so its sound and selection records start empty.
class SlotGridMoveTest : public SlotGridCursorHandlerTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(SlotGridMoveTest, TheGridCursorStepsByRowsAndColumnsWrappingOnlyOnAFreshPress) {
    const GridCase c = GetParam();
    game::SlotGridCursorHandler handler(screen, c.count);
    screen->gridCursor->SetIndex(c.from);
    WithKey(c.key, c.fresh, [&] { handler.Run(); });
    EXPECT_EQ(screen->gridCursor->Index(), c.to);
    // The sound and the single selection are expected even when the index stays put, as in {5, 0,
    // UpArrow, false, 0}, where a repeat stops at the edge.
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2}));
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front(), std::make_pair(c.to, false));
}

// Five slots are rows 0-1, 2-3 and 4; six fill three rows.
INSTANTIATE_TEST_SUITE_P(
    Moves, SlotGridMoveTest,
    ::testing::Values(
        GridCase{5, 0, KeyCode::UpArrow, true, 4}, GridCase{5, 1, KeyCode::UpArrow, true, 3},
        GridCase{5, 4, KeyCode::DownArrow, true, 0}, GridCase{5, 3, KeyCode::DownArrow, true, 4},
        GridCase{5, 0, KeyCode::UpArrow, false, 0}, GridCase{5, 4, KeyCode::DownArrow, false, 4},
        GridCase{5, 2, KeyCode::UpArrow, false, 0}, GridCase{6, 1, KeyCode::UpArrow, true, 5},
        GridCase{6, 5, KeyCode::DownArrow, true, 1}, GridCase{6, 0, KeyCode::LeftArrow, true, 5},
        GridCase{6, 0, KeyCode::LeftArrow, false, 0}, GridCase{6, 5, KeyCode::RightArrow, true, 0}));

// With 11 slots, 5 + 6 = 11 is past the last index 10, which is also the start of the final row.
// With 10 slots, 3 + 6 = 9 is a valid index, yet the cursor is expected on 8, the first column of
// that row.
TEST_F(SlotGridCursorHandlerTest, PageDownNearTheEndLandsOnTheStartOfTheFinalRowAndSelectsWithTheAnimation) {
    screen->pageStep = 6;
    game::SlotGridCursorHandler handler(screen, 11);
    screen->gridCursor->SetIndex(5);
    WithKey(kPageDownKey, true, [&] { handler.Run(); });
    EXPECT_EQ(screen->gridCursor->Index(), 10);
    EXPECT_EQ(selected, (std::vector<std::pair<std::int32_t, bool>>{{10, true}}));

    // Drops the first jump's entry, so the comparison below sees only the second one.
    selected.clear();
    game::SlotGridCursorHandler even(screen, 10);
    screen->gridCursor->SetIndex(3);
    WithKey(kPageDownKey, true, [&] { even.Run(); });
    EXPECT_EQ(screen->gridCursor->Index(), 8) << "9 is the second column of the final row";
    EXPECT_EQ(selected, (std::vector<std::pair<std::int32_t, bool>>{{8, true}}));
}

TEST_F(SlotGridCursorHandlerTest, NothingMovesOrSoundsWithoutSlotsInputOrAHeldKey) {
    game::SlotGridCursorHandler empty(screen, 0);
    WithKey(KeyCode::UpArrow, true, [&] { empty.Run(); });
    game::SlotGridCursorHandler handler(screen, 5);
    screen->inputEnabled = false;
    WithKey(KeyCode::UpArrow, true, [&] { handler.Run(); });
    screen->inputEnabled = true;
    // Input is enabled again but WithKey has already released the key, so this run covers the case
    // of no key held.
    handler.Run();
    EXPECT_EQ(screen->gridCursor->Index(), 0);
    EXPECT_TRUE(screen->played.empty());
    EXPECT_TRUE(selected.empty());
}

TEST_F(SlotGridCursorHandlerTest, TheStripSkipsEmptySlotsInTheDirectionOfTheStep) {
    // Only positions 1 and 3 are filled, so a step from one filled slot first meets an empty one.
    game::SlotStripCursorHandler strip(screen, {false, true, false, true});
    screen->stripCursor->SetIndex(3);
    WithKey(KeyCode::LeftArrow, true, [&] { strip.Run(); });
    EXPECT_EQ(screen->stripCursor->Index(), 1) << "the cursor reached 2, the search slot 1";
    WithKey(KeyCode::RightArrow, true, [&] { strip.Run(); });
    EXPECT_EQ(screen->stripCursor->Index(), 3);
    // Nothing filled ahead: the search goes round from the other end.
    WithKey(KeyCode::RightArrow, true, [&] { strip.Run(); });
    EXPECT_EQ(screen->stripCursor->Index(), 1) << "wrapped to 0, then on to 1";
    // Each run reports just its final index; the empty slots passed on the way cause no selection
    // or sound of their own.
    EXPECT_EQ(selected, (std::vector<std::pair<std::int32_t, bool>>{{1, false}, {3, false}, {1, false}}));
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 2, 2}));

    game::SlotStripCursorHandler none(screen, {false, false, false});
    screen->stripCursor->SetIndex(0);
    WithKey(KeyCode::RightArrow, true, [&] { none.Run(); });
    EXPECT_EQ(screen->stripCursor->Index(), 1) << "no filled slot: the index the cursor reached";
    WithKey(KeyCode::UpArrow, true, [&] { none.Run(); });
    // The three earlier moves and the one step without filled slots make four sounds, and the up
    // key adds none.
    EXPECT_EQ(screen->played.size(), 4u) << "up is no strip key";
}

TEST_F(SlotGridCursorHandlerTest, ThePairingKeepsEmptySlotsAtTheirPositions) {
    // The screen merely serves as a non-null entry between two empty ones.
    const auto pairs = game::SlotGridScreen::PairWithPositions({nullptr, screen, nullptr});
    ASSERT_EQ(pairs.size(), 3u);
    std::vector<std::int32_t> held;
    for (const auto& pair : pairs)
        if (game::SlotGridScreen::HoldsSlot(pair))
            held.push_back(game::SlotGridScreen::PositionOf(pair));
    EXPECT_EQ(held, (std::vector<std::int32_t>{1}));
    // An empty entry keeps its own position as id, so later slots don't shift down to fill gaps.
    EXPECT_EQ(pairs[2].id, 2);
}

}  // namespace
