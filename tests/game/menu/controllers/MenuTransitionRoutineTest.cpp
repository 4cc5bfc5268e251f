/*
 * Runs the transition routine on a screen that writes down each call, then compares the whole log,
 * so a step that is missing, doubled or out of order fails the test. The log is checked once
 * straight after the start and again when both of the screen's routines have ended.
 */
#include "game/menu/controllers/MenuTransitionRoutine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"

namespace {

// A screen that notes every call; each transition routine takes two frames.
class RecordingScreen : public eng::MonoBehaviour, public game::MenuTransitionOwner {
public:
    void SetPanelState(std::int32_t state) override { calls.push_back("panel " + std::to_string(state)); }
    void ApplyFormation(std::int32_t a, std::int32_t b, std::int32_t c) override {
        calls.push_back("formation " + std::to_string(a) + std::to_string(b) + std::to_string(c));
    }
    eng::Routine FirstRoutine(std::int32_t a, std::int32_t b, std::int32_t c) override {
        // The sum shows in one number that the three arguments arrived: 1, 2 and 3 give "first 6".
        return Play("first", a + b + c);
    }
    eng::Routine SecondRoutine(std::int32_t a, std::int32_t b, std::int32_t c) override {
        return Play("second", a + b + c);
    }

    std::vector<std::string> calls;

private:
    // The name is taken by value because the coroutine still needs it after its yields, when a
    // caller's temporary string would be gone.
    eng::Routine Play(std::string name, std::int32_t sum) {
        calls.push_back(name + " " + std::to_string(sum));
        co_yield nullptr;
        co_yield nullptr;
        calls.push_back(name + " done");
    }
};

class MenuTransitionRoutineTest : public EngineTest {};

TEST_F(MenuTransitionRoutineTest, EachCallbackRunsAfterItsRoutineAndThePanelComesBackAtTheEnd) {
    auto* screen = eng::GameObject::Create("Screen")->AddComponent<RecordingScreen>();
    screen->StartCoroutine(game::MenuTransitionRoutine::Run(
        *screen, 1, 2, 3, [&] { screen->calls.push_back("after first"); },
        [&] { screen->calls.push_back("after second"); }));
    // No frame has run yet: starting the coroutine carries it up to the first yield inside
    // FirstRoutine.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"panel 0", "formation 123", "first 6"}));
    Frames(6);
    EXPECT_EQ(screen->calls,
              (std::vector<std::string>{"panel 0", "formation 123", "first 6", "first done", "after first",
                                        "second 6", "second done", "after second", "panel 1"}));

    // Without callbacks the steps are the same.
    screen->calls.clear();
    // Null callbacks are skipped, and the second routine still waits for the first to finish.
    screen->StartCoroutine(game::MenuTransitionRoutine::Run(*screen, 0, 0, 0, nullptr, nullptr));
    Frames(6);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"panel 0", "formation 000", "first 0", "first done",
                                                       "second 0", "second done", "panel 1"}));
}

}  // namespace
