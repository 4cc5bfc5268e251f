/*
 * Starts, pauses and resumes the field's time limit by developer command, working on the main
 * entry of the shared timer manager. Starting creates a countdown only when there is none;
 * otherwise it just lifts the pause and keeps length, value and elapsed time. Time passes in
 * FieldFrames, which runs engine frames and updates the timers in the command's context.
 */
#include "game/system/debug/DeveloperCommands.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "support/EngineTest.h"

namespace {

using game::DeveloperCommands;
using game::TimerManager;

class DeveloperCommandsTest : public EngineTest {
protected:
    DeveloperCommandsTest() {
        // The cap on a frame's delta has to be no less than the 0.5 second frames set next, or the
        // elapsed times below would come out short.
        eng::Time::set_maximumDeltaTime(1.0f);
        host.SetFrameDuration(0.5);
        timers().Init();
    }
    // The manager outlives the fixture, so a countdown left in it would reach the next test.
    ~DeveloperCommandsTest() override { timers().Clear(); }
    static TimerManager& timers() { return TimerManager::Instance(); }
    void FieldFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // The frame comes first so that Update sees its new delta. Each pass adds 0.5 seconds
            // to a running timer: 4 passes make 2.0.
            host.RunFrame();
            timers().Update(DeveloperCommands::kTimeLimitContext);
        }
    }
};

TEST_F(DeveloperCommandsTest, WithoutATimerTheTimeLimitStartsAFreshCountdownTheFieldCounts) {
    DeveloperCommands::PauseTimeLimit();  // nothing to pause
    EXPECT_EQ(timers().GetMainEntry(), nullptr);

    DeveloperCommands::StartOrResumeTimeLimit();
    const std::shared_ptr<game::TimedEntry> entry = timers().GetMainEntry();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->timer, nullptr);
    // The command's own length, as opposed to the 60 of the countdown in the next test.
    EXPECT_EQ(entry->timer->GetLimit(), 180.0f);
    EXPECT_EQ(entry->timer->GetElapsed(), 0.0f);
    EXPECT_FALSE(entry->timer->IsPaused());
    EXPECT_EQ(entry->value, 0);
    EXPECT_TRUE(entry->pausesWithMenu);
    FieldFrames(4);
    EXPECT_FLOAT_EQ(entry->timer->GetElapsed(), 2.0f);
}

TEST_F(DeveloperCommandsTest, OnAHeldTimerTheTimeLimitOnlyResumesItWhereItStood) {
    // A countdown some other owner set, part run and paused: neither its length nor its time run is touched.
    timers().SetMainTimer(60.0f, {DeveloperCommands::kTimeLimitContext}, std::nullopt, 5);
    // Six frames bring the countdown to 3.0 seconds. The four frames after the pause must add
    // nothing.
    FieldFrames(6);
    DeveloperCommands::PauseTimeLimit();
    FieldFrames(4);
    // Holding the entry itself lets the later check tell a resumed countdown from a new one with
    // equal numbers.
    const std::shared_ptr<game::TimedEntry> held = timers().GetMainEntry();
    ASSERT_TRUE(held->timer->IsPaused());
    EXPECT_FLOAT_EQ(held->timer->GetElapsed(), 3.0f);

    DeveloperCommands::StartOrResumeTimeLimit();
    EXPECT_EQ(timers().GetMainEntry(), held) << "the same countdown, not a new one";
    EXPECT_FALSE(held->timer->IsPaused());
    EXPECT_EQ(held->timer->GetLimit(), 60.0f);
    EXPECT_EQ(held->value, 5);
    // Two more frames lead from 3.0 to 4.0; a countdown begun afresh would stand at 1.0.
    FieldFrames(2);
    EXPECT_FLOAT_EQ(held->timer->GetElapsed(), 4.0f);

    // Resuming a running countdown changes nothing either.
    DeveloperCommands::StartOrResumeTimeLimit();
    EXPECT_FLOAT_EQ(held->timer->GetElapsed(), 4.0f);
    EXPECT_FALSE(held->timer->IsPaused());
}

}  // namespace
