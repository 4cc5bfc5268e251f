#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "game/system/tasks/ITask.h"

namespace game {

// The battle as the battle mode controllers drive it: the battle controller, its object spawner and the
// battle menu host, which all sit above the scene sets. The battle fills it in; tests give their own.
class BattleModeLink {
public:
    // The battle controller's state keys the controllers read.
    static constexpr int kIdle = 0;
    static constexpr int kRunning = 5;
    static constexpr int kFinished = 20;

    virtual ~BattleModeLink() = default;

    // Makes the shared rule registries ready (once per battle scene).
    virtual void InitializeRegistries() {}
    // The battle controller's start routine; it calls onDone when the controller is set up.
    virtual eng::Routine CreateStartRoutine(std::function<void()> onDone) = 0;
    // The battle formation's routine.
    virtual eng::Routine FormationRoutine() = 0;

    virtual int CurrentKey() const = 0;
    virtual std::int32_t GetOutcome() const = 0;
    virtual bool HasBattleFlag(std::int32_t flag) const = 0;

    // Makes the battle's object spawner for the formation and stage and starts its loading; with reuseHeld,
    // the spawner the battle entry already holds is taken instead when there is one.
    virtual void PrepareSpawner(std::int32_t formationId, std::int32_t stageId, bool reuseHeld) = 0;
    virtual bool IsSpawnerReady() = 0;
    // Unloads the spawner's assets and drops it.
    virtual void ReleaseSpawner() = 0;
    virtual void ApplyStage(std::int32_t stageId) = 0;

    // Starts the battle with the prepared spawner.
    virtual void StartBattle(bool special, std::int32_t costRecordId) = 0;
    virtual void UpdateBattle() = 0;
    virtual void EndBattle(bool destroyObjects) = 0;

    // A battle menu is busy (its command panel in one of states 2 to 8).
    virtual bool IsMenuBusy() const = 0;

    // The preparation chain of one battle entry, or null when the battle needs none; the entry runs it and
    // waits until IsPrepared before it starts the battle.
    virtual TaskPtr BuildPreparation() { return nullptr; }
    virtual bool IsPrepared() const { return true; }
    // The error that ended the last preparation; empty when it succeeded.
    virtual std::string GetPreparationError() const { return {}; }

    // The mode controllers' battle preparation: steps the link's start routine (the task runner that runs
    // this steps it without the engine's scheduler) until the controller is set up, then hands queue the
    // formation routine as a task. Ends at once without a link.
    static eng::Routine StartThenQueueFormation(std::shared_ptr<BattleModeLink> link,
                                                std::function<void(TaskPtr)> queue);
    // The mode controllers' battle start: steps start's routine to its end while the link's battle is idle;
    // a battle already under way waits one frame and ends. Ends at once without a link.
    // The battle entry's preparation: the link's chain handed to queue (stepped here when queue is null),
    // then a wait until the link reports it prepared. Ends at once without a link or a chain.
    static eng::Routine Prepare(std::shared_ptr<BattleModeLink> link, std::function<void(TaskPtr)> queue);
    static eng::Routine StartIfIdle(std::shared_ptr<BattleModeLink> link,
                                    std::function<eng::Routine()> start);
};

}  // namespace game
