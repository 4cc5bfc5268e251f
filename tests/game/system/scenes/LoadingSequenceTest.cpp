/*
 * Runs LoadingSequence tasks in a private runner, one update at a time, and reads the order of
 * events from a log that the steps write. Build hands out the task for one run, and IsDone tells
 * whether the latest build's run has ended. The tests stop at chosen update counts to catch a
 * sequence half-way, then rebuild, release or destroy it.
 */
#include "game/system/scenes/LoadingSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/system/tasks/TaskRunner.h"
#include "support/EngineTest.h"

namespace {

using game::LoadingSequence;
using Lines = std::vector<std::string>;

// A step that takes `frames` updates, writing down when it begins and ends.
LoadingSequence::Step Recorded(Lines& log, std::string name, int frames) {
    // The log is held by reference and must outlive the step. The routine reads its captures
    // through the lambda object, so the step's function must stay alive until the routine has
    // ended.
    return {name, [&log, name, frames]() -> eng::Routine {
                log.push_back(name + " begins");
                // Zero frames means no yield, so both lines are written in the same update.
                for (int frame = 0; frame < frames; ++frame)
                    co_yield nullptr;
                log.push_back(name + " ends");
            }};
}

class LoadingSequenceTest : public EngineTest {
protected:
    // The sequence's task in a runner of its own, as the loading set's host queues it.
    void Queue(const game::TaskPtr& task) { runner.Enqueue(task); }
    void Updates(int count) {
        for (int update = 0; update < count; ++update)
            runner.Update();
    }

    game::TaskRunner runner{game::TaskRunner::kQueued};
    Lines log;
};

TEST_F(LoadingSequenceTest, TheStepsRunOneAfterTheOtherThenTheSequenceIsDone) {
    auto sequence = std::make_shared<LoadingSequence>(
        std::vector<LoadingSequence::Step>{Recorded(log, "first", 2), Recorded(log, "second", 1)});
    Queue(sequence->Build());
    Updates(3);
    EXPECT_EQ(log, (Lines{"first begins", "first ends", "second begins"}));
    EXPECT_FALSE(sequence->IsDone()) << "not before its last step has ended";
    Updates(3);
    EXPECT_EQ(log, (Lines{"first begins", "first ends", "second begins", "second ends"}));
    EXPECT_TRUE(sequence->IsDone());

    // Building again clears the flag until the new run ends; the old task, were it still queued, sets
    // nothing.
    const game::TaskPtr stale = sequence->Build();
    EXPECT_FALSE(sequence->IsDone());
    const game::TaskPtr fresh = sequence->Build();
    // A whole run took at most six updates above, so ten would be enough for the stale task to set
    // the flag if it still counted.
    Queue(stale);
    Updates(10);
    EXPECT_FALSE(sequence->IsDone()) << "an earlier build's task ran";
    Queue(fresh);
    Updates(10);
    EXPECT_TRUE(sequence->IsDone());
}

TEST_F(LoadingSequenceTest, AFailingStepIsNamedAndTheSequenceStillEnds) {
    auto sequence = std::make_shared<LoadingSequence>(
        std::vector<LoadingSequence::Step>{{"broken",
                                            []() -> eng::Routine {
                                                // The yield makes the step fail when it is resumed,
                                                // not when it is first started.
                                                co_yield nullptr;
                                                throw std::runtime_error("no such table");
                                            }},
                                           Recorded(log, "after", 0)});
    Queue(sequence->Build());
    Updates(6);
    EXPECT_EQ(console().Count(eng::LogType::Error, "the step 'broken' failed: no such table"), 1u);
    EXPECT_EQ(log, (Lines{"after begins", "after ends"}));
    // Done means that the run has ended, not that each step succeeded.
    EXPECT_TRUE(sequence->IsDone());
}

TEST_F(LoadingSequenceTest, AReleasedOrDroppedSequenceRunsNothingMore) {
    auto sequence = std::make_shared<LoadingSequence>(
        std::vector<LoadingSequence::Step>{Recorded(log, "first", 3), Recorded(log, "second", 0)});
    Queue(sequence->Build());
    Updates(2);
    // The first step is waiting in one of its three yields here, so its "ends" line must never
    // appear.
    sequence->Release();
    Updates(10);
    EXPECT_EQ(log, Lines{"first begins"});
    EXPECT_FALSE(sequence->IsDone());

    log.clear();
    Queue(sequence->Build());
    Updates(2);
    // The runner still holds the task, but the sequence behind it is gone; the queued task must
    // neither go on with the step nor start the next.
    sequence.reset();
    Updates(10);
    EXPECT_EQ(log, Lines{"first begins"});
}

}  // namespace
