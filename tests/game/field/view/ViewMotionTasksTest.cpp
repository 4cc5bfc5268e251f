/*
 * Runs the timed camera tasks against plain floats that take the place of a real camera. The tasks
 * read and write those floats through callbacks, advance once per Update, and show direction
 * motions on the actor the rig follows. The tests check where values stand midway and at the end,
 * how the rates build up, and which motion a direction selects. The last test is separate and
 * covers the layer filters and the camera script.
 */
#include "game/field/view/ViewMotionTasks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/view/CameraScript.h"
#include "game/field/view/FieldFilterManager.h"
#include "game/field/view/MapCameraRig.h"
#include "support/EngineTest.h"

namespace {

using game::ViewMotionTasks;

// Owns the task runner and the values it drives. Each test gets a new fixture, so values start at
// 0 with no tasks queued.
class ViewMotionTasksTest : public EngineTest {
protected:
    ViewMotionTasksTest() {
        follow = eng::GameObject::Create("Follow")->AddComponent<game::MapCameraRig>();
        // The setters come first (turn rate, climb rate, climb, heading, value), then the getters
        // for climb, heading and value. They all deal in floats, so two swapped callbacks would
        // still compile and drive the wrong field.
        tasks.Initialize(
            follow, [this](float v) { turnRate = v; }, [this](float v) { climbRate = v; },
            [this](float v) { climb = v; }, [this](float v) { heading = v; }, [this](float v) { value = v; },
            [this] { return climb; }, [this] { return heading; }, [this] { return value; });
        tasks.Start();
        Frames(1);  // the frame time is known from here on
    }
    // Advances the engine by a frame before each Update, so that every update sees a new frame
    // time. At 60 frames a second, Step(15) is a quarter of a second.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            tasks.Update();
        }
    }

    game::MapCameraRig* follow = nullptr;
    ViewMotionTasks tasks;
    float climb = 0.0f, heading = 0.0f, value = 0.0f, turnRate = 0.0f, climbRate = 0.0f;
};

TEST_F(ViewMotionTasksTest, TasksRunTheirValuesToTheEndsInTheirTimeAndSeveralRunAtOnce) {
    // Configure drops the running tasks, so it has to come before the Add calls.
    tasks.Configure(true, true);
    tasks.AddClimbTask(0.5f, 10.0f);
    tasks.AddTurnTask(0.5f, -90.0f);
    tasks.AddValueTaskFrom(0.25f, 1.0f, 0.0f);
    EXPECT_EQ(tasks.GetClimbDirection(), 1);
    EXPECT_EQ(tasks.GetTurnDirection(), -1);
    Step(15);
    // 15 frames are 0.25 s, half of the 0.5 s tasks: climb is near 10 / 2 and heading near -90 /
    // 2. The tolerances are a little over one frame's movement, which is 10 / 30 = 0.33 for climb
    // and 90 / 30 = 3 for heading.
    EXPECT_NEAR(climb, 5.0f, 0.4f);
    EXPECT_NEAR(heading, -45.0f, 4.0f);
    // The value task lasts just 0.25 s, so it has already landed on its end while the other two
    // are still running.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(20);
    // 35 frames have passed and the tasks needed 30. The comparison is exact because a finished
    // task must rest on its end value and not overshoot.
    EXPECT_FLOAT_EQ(climb, 10.0f);
    EXPECT_FLOAT_EQ(heading, -90.0f);
    EXPECT_EQ(tasks.GetActiveCount(), 0u);
    EXPECT_EQ(tasks.GetClimbDirection(), 0);
    // With no task left both directions are 0, which picks the centre cell [0 + 1][0 + 1].
    EXPECT_EQ(tasks.GetMotionName(), ViewMotionTasks::DirectionMotionTable()[1][1]);
}

TEST_F(ViewMotionTasksTest, RatesGrowOnlyWhileStepsRunAndConfigureClearsTheTasks) {
    class Walker final : public game::FieldActor {};
    auto* actor = eng::GameObject::Create("Walker")->AddComponent<Walker>();
    follow->SetTarget(actor);
    tasks.Configure(true, true);
    // Both tasks last 3 s, or 180 frames, so they are still running at the last rate check after
    // 90.
    tasks.AddTurnTask(3.0f, 30.0f);
    tasks.AddStepTask(3.0f, eng::Vector2{1.0f, 0.0f}, 1);
    Step(6);
    EXPECT_NEAR(turnRate, 6.0f / 60.0f * ViewMotionTasks::kTurnRate, 0.01f) << "five a second while stepping";
    Step(84);
    // Growing by kTurnRate a second, the rate reaches the cap after 60 frames; the remaining 30
    // must not raise it.
    EXPECT_FLOAT_EQ(turnRate, ViewMotionTasks::kTurnRate) << "capped";
    EXPECT_EQ(climbRate, 0.0f) << "no climb input: the owner is not told";
    tasks.Configure(false, false);
    EXPECT_EQ(tasks.GetActiveCount(), 0u);
    EXPECT_EQ(tasks.GetTurnRate(), 0.0f);
}

TEST_F(ViewMotionTasksTest, TheDirectionMotionIsShownOnTheFollowedActorAndADirectionOffTheTableThrows) {
    game::FieldCharacter* rider = field_test::MakeCharacter("Rider", 0, 0);
    follow->SetTarget(rider);
    // (x, y) picks [y + 1][x + 1]; the fractions are cut toward zero.
    const struct {
        // For example, (1, 1) reads [2][2], "right", and (0, 1) reads [2][1], "up".
        float x, y;
        const char* motion;
    } cases[] = {{-1.0f, 0.0f, "left"}, {1.0f, 1.0f, "right"}, {0.0f, 1.0f, "up"}, {0.7f, -0.9f, "down"}};
    for (const auto& c : cases) {
        tasks.ShowDirectionMotion(c.x, c.y);
        EXPECT_EQ(rider->GetCurrentMotionName(), c.motion) << c.x << ", " << c.y;
    }
    // x = 2 asks for column 3 and, below, y = -2 for row -1; both lie outside the table.
    EXPECT_THROW(tasks.ShowDirectionMotion(2.0f, 0.0f), eng::IndexOutOfRangeException);
    EXPECT_THROW(tasks.ShowDirectionMotion(0.0f, -2.0f), eng::IndexOutOfRangeException);
    EXPECT_EQ(rider->GetCurrentMotionName(), "down") << "a refused direction plays nothing";
}

// The motion played by cell answers whether it played: a cell off the table and a followed actor without
// an actor visual play nothing; a motion already shown is played again (its clip starts over).
TEST_F(ViewMotionTasksTest, ADirectionMotionByCellAnswersWhetherTheFollowedVisualPlayedIt) {
    class Walker final : public game::FieldActor {};
    follow->SetTarget(eng::GameObject::Create("Plain")->AddComponent<Walker>());
    EXPECT_FALSE(tasks.PlayDirectionMotion(0.0f, 1.0f)) << "no actor visual";
    game::FieldCharacter* rider = field_test::MakeCharacter("Rider", 0, 0);
    follow->SetTarget(rider);
    EXPECT_TRUE(tasks.PlayDirectionMotion(0.0f, 1.0f));
    EXPECT_EQ(rider->GetCurrentMotionName(), "up");
    EXPECT_TRUE(tasks.PlayDirectionMotion(0.0f, 1.0f)) << "shown already, played again";
    // The same two directions that make ShowDirectionMotion throw are answered here with false,
    // and the motion on show stays as it was.
    EXPECT_FALSE(tasks.PlayDirectionMotion(2.0f, 0.0f));
    EXPECT_FALSE(tasks.PlayDirectionMotion(0.0f, -2.0f));
    EXPECT_EQ(rider->GetCurrentMotionName(), "up");
}

TEST_F(ViewMotionTasksTest, TheLayerTargetsNeedAHolderAndTheCameraScriptWarns) {
    // The filters themselves: FieldFilterManagerTest.
    auto builder = std::make_shared<game::FieldMapBuilder>();
    game::FieldFilterManager filters;
    int built = 0;
    filters.Bind(builder, [&built] { ++built; });
    // An empty result also means the bound callback was not run, which the counter confirms.
    EXPECT_TRUE(filters.Build().empty()) << "no holder: nothing to make";
    EXPECT_EQ(built, 0);

    game::CameraScript script;
    EXPECT_FALSE(script.Run(2));
    script.Set(2, [&built] { built = 10; });
    EXPECT_TRUE(script.Run(2));
    EXPECT_EQ(built, 10);
    // Setting a null action removes the entry, so Has no longer finds it.
    script.Set(2, nullptr);
    EXPECT_FALSE(script.Has(2));
}

}  // namespace
