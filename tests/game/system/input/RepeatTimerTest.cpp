#include "game/system/input/RepeatTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "game/system/input/InputFixture.h"

namespace {

using game::InputAction;
using game::RepeatTimer;

// Moves a cursor down as the menus do: a fresh press resets the timer and passes start 0, every other frame
// passes 0.23 s; the step moves only while Down is held.
class DownRepeater : public eng::MonoBehaviour {
public:
    void Update() override {
        game::InputManager& input = *game::InputManager::Instance();
        float start = RepeatTimer::kStartInterval;
        if (input.IsInput(InputAction::Down)) {
            timer.Reset();
            start = 0.0f;
        }
        timer.Tick(
            [&] {
                ++steps;
                if (input.IsHeld(InputAction::Down))
                    moves.push_back(eng::Time::frameCount());
            },
            start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    }
    RepeatTimer timer;
    int steps = 0;
    std::vector<int> moves;
};

using RepeatTimerMenuTest = InputFixture;

TEST_F(RepeatTimerMenuTest, HeldDirectionRepeatsFasterDownToTheFloor) {
    auto* menu = eng::GameObject::Create("Menu")->AddComponent<DownRepeater>();
    Frames(5);
    const int press = static_cast<int>(Next());
    script->Hold(eng::KeyCode::DownArrow, press, press + 70);
    Frames(70);

    // At 60 frames a second: at once, after 12 frames (0.23 s less the shrink meanwhile), then ever sooner as
    // the interval shrinks by 0.0035 s a frame, every 3 frames (0.05 s) once the floor is reached.
    const std::vector<int> gaps{0, 12, 22, 30, 37, 42, 47, 51, 54, 57, 60, 63, 66, 69};
    std::vector<int> expected;
    for (int g : gaps)
        expected.push_back(press + g);
    EXPECT_EQ(menu->moves, expected);
}

TEST_F(RepeatTimerMenuTest, ANewPressMovesAtOnceEvenRightAfterARepeat) {
    auto* menu = eng::GameObject::Create("Menu")->AddComponent<DownRepeater>();
    Frames(1);
    const int press = static_cast<int>(Next());
    script->Hold(eng::KeyCode::DownArrow, press, press + 13);  // repeats on press + 12
    script->Tap(eng::KeyCode::S, press + 13);                  // released, then pressed again at once
    Frames(14);
    EXPECT_EQ(menu->moves, (std::vector<int>{press, press + 12, press + 13}));
}

TEST(RepeatTimerTest, ResetZeroesAndTheShrinkGrowsOnEveryTick) {
    eng::EngineHost host(testing_support::DefaultTestConfig());
    host.RunFrame();
    RepeatTimer timer;
    int fired = 0;
    const auto count = [&fired] { ++fired; };
    timer.Tick(count, 0.0f, 0.0035f, 0.05f);
    EXPECT_EQ(fired, 1) << "start 0 fires at once";
    for (int i = 0; i < 5; ++i)
        timer.Tick(count, 0.23f, 0.0035f, 0.05f);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(timer.shrink(), 6 * 0.0035f);
    EXPECT_GT(timer.elapsed(), 0.0f);
    timer.Tick(nullptr, 0.23f, 0.0035f, 0.05f);  // no callback: only time passes
    timer.Reset();
    EXPECT_EQ(timer.shrink(), 0.0f);
    EXPECT_EQ(timer.elapsed(), 0.0f);
    // A fixed interval: step and floor 0.
    for (int i = 0; i < 6; ++i)
        timer.Tick(count, 3.0f / 60.0f, 0.0f, 0.0f);
    EXPECT_EQ(fired, 3);
}

}  // namespace
