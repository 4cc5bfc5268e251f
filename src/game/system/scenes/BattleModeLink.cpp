/*
 * Runs the battle's preparation and start as coroutines that yield null for each frame they wait.
 * Each routine holds the link as a shared pointer taken by value, so the battle stays alive while
 * the routine is suspended.
 */
#include "game/system/scenes/BattleModeLink.h"

#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

eng::Routine BattleModeLink::StartThenQueueFormation(std::shared_ptr<BattleModeLink> link,
                                                     std::function<void(TaskPtr)> queue) {
    if (!link)
        co_return;
    // Shared with the callback, so the flag stays valid even if the callback outlives this
    // routine.
    const auto done = std::make_shared<bool>(false);
    eng::Routine start = link->CreateStartRoutine([done] { *done = true; });
    while (start.MoveNext())
        co_yield nullptr;
    while (!*done)
        co_yield nullptr;
    auto formation = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    formation->Add(CoroutineTask::Create(link->FormationRoutine()));
    if (queue)
        queue(RunnerTask::Create(formation));
    co_yield nullptr;
}

eng::Routine BattleModeLink::Prepare(std::shared_ptr<BattleModeLink> link,
                                     std::function<void(TaskPtr)> queue) {
    TaskPtr chain = link ? link->BuildPreparation() : nullptr;
    if (!chain)
        co_return;
    if (queue) {
        // The chain is moved away here, so the wait asks the link for completion and not the task.
        queue(std::move(chain));
        while (!link->IsPrepared())
            co_yield nullptr;
        co_return;
    }
    chain->Start();
    // A chain already done after Start skips the updates but still gets its End.
    while (!chain->IsDone()) {
        co_yield nullptr;
        chain->Update();
    }
    chain->End();
}

eng::Routine BattleModeLink::StartIfIdle(std::shared_ptr<BattleModeLink> link,
                                         std::function<eng::Routine()> start) {
    if (!link)
        co_return;
    // With key 5, for example, start is not called and the routine ends after one yield.
    if (link->CurrentKey() != kIdle) {
        co_yield nullptr;
        co_return;
    }
    eng::Routine startBattle = start();
    while (startBattle.MoveNext())
        co_yield nullptr;
}

}  // namespace game
