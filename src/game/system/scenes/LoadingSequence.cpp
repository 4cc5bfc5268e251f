/*
 * Turns a list of named steps into one sequential task with a done flag set at its end. Build
 * takes a new build number and passes it, with a weak pointer to the sequence, to each RunStep
 * coroutine and to the closing action. Both compare that number through IsCurrent before doing
 * anything, so a task still queued after a Release, a newer Build or the sequence's destruction
 * runs out without effect.
 */
#include "game/system/scenes/LoadingSequence.h"

#include <exception>

#include "engine/core/Debug.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {
void ReportLoadingStepError(const std::string& step, const std::string& what) {
    eng::Debug::LogError("Loading sequence: the step '" + step + "' failed: " + what);
}

// Ends at once when there is no message table. The instance is looked up again after each yield
// because it may go away between frames.
eng::Routine WaitForMessageTables() {
    // A failed load has stopped start-up already, which said why; the sequence names it too and goes on.
    while (MessageTable::HasInstance() && !MessageTable::Instance()->IsLoaded()) {
        if (MessageTable::Instance()->HasFailed()) {
            ReportLoadingStepError("message tables", MessageTable::Instance()->LoadError());
            co_return;
        }
        co_yield nullptr;
    }
}

eng::Routine WaitForSceneLoads() {
    // Each scene load ends, loaded or with its error, so the registry comes to rest.
    while (!SceneRegistry::Instance().IsIdle())
        co_yield nullptr;
}
}  // namespace

std::vector<LoadingSequence::Step> LoadingSequence::StandardSteps() {
    return {{"message tables", WaitForMessageTables}, {"scene loads", WaitForSceneLoads}};
}

// The parameters are taken by value: the coroutine outlives the call that creates it, so
// references could dangle by the time it resumes.
eng::Routine LoadingSequence::RunStep(std::weak_ptr<LoadingSequence> weak, std::uint32_t build, Step step) {
    const auto current = [&weak, build] {
        const std::shared_ptr<LoadingSequence> sequence = weak.lock();
        return sequence != nullptr && sequence->IsCurrent(build);
    };
    if (!current() || !step.create)
        co_return;
    eng::Routine routine = step.create();
    while (current()) {
        bool more = false;
        try {
            more = routine.MoveNext();
        } catch (const std::exception& error) {
            // Ending this routine normally, instead of passing the exception on, lets the
            // sequential runner go on to the next step.
            ReportLoadingStepError(step.name, error.what());
            co_return;
        }
        if (!more)
            co_return;
        co_yield nullptr;
    }
}

TaskPtr LoadingSequence::Build() {
    released_ = false;
    done_ = false;
    // With a second Build the number goes from 1 to 2, so tasks stamped 1 fail IsCurrent even
    // though released_ is false again.
    const std::uint32_t build = ++build_;
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    // weak_from_this needs the sequence to be held by a shared_ptr; otherwise the pointer is
    // empty, each step is skipped and done_ stays false.
    for (const Step& step : steps_)
        runner->Add(CoroutineTask::Create(RunStep(weak_from_this(), build, step)));
    runner->Add(ActionTask::Create([weak = weak_from_this(), build] {
        if (const std::shared_ptr<LoadingSequence> sequence = weak.lock();
            sequence && sequence->IsCurrent(build))
            sequence->done_ = true;
        return true;
    }));
    return RunnerTask::Create(runner);
}

void LoadingSequence::Release() {
    released_ = true;
    done_ = false;
}

}  // namespace game
