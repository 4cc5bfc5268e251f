/*
 * Runs a logging component for 190 simulated frames and counts the console lines it leaves, before
 * and after three seconds of elapsed time.
 */
#include "game/battle/core/DebugTimeLog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class DebugTimeLogTest : public EngineTest {
protected:
    // rfind with start position 0 can match only at the very beginning, so a prefix further inside
    // a line is not counted.
    int Lines(const std::string& prefix) {
        int count = 0;
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.rfind(prefix, 0) == 0)
                ++count;
        return count;
    }
};

TEST_F(DebugTimeLogTest, WritesTheTimeEveryFrameAndTheMarkOnlyOnceThreeSecondsHavePassed) {
    auto* log = eng::GameObject::Create("TimeLog")->AddComponent<game::DebugTimeLog>();
    Frames(170);  // under 3 s at 60 frames a second
    EXPECT_LT(log->elapsed, 3.0f);
    EXPECT_EQ(Lines(game::DebugTimeLog::kMarkLine), 0);
    const int timeLines = Lines(game::DebugTimeLog::kPrefix);
    EXPECT_GE(timeLines, 169);
    // 190 frames come to about 3.17 s, so roughly half of these twenty lie past the three seconds.
    Frames(20);
    EXPECT_GE(log->elapsed, 3.0f);
    const int marks = Lines(game::DebugTimeLog::kMarkLine);
    EXPECT_GT(marks, 0);
    EXPECT_LT(marks, 20) << "only the frames from 3 s on";
    EXPECT_EQ(Lines(game::DebugTimeLog::kPrefix), timeLines + 20) << "one time line a frame";
}

}  // namespace
