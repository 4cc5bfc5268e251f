#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "game/system/modes/SceneRoot.h"
#include "game/system/tasks/ITask.h"

namespace game {

class ParameterSet;
class SceneSetController;
class TaskRunner;

// The root of a scene set's first scene and the owner of the set's sub-scene roots (a main root: the set
// binds it to each of them, and they reach it through SceneRootBase::GetOwnerAs). Everything that belongs to
// the set queues its work in the host's task runner (queued mode: a task handed in starts on the next
// update); the host asks the set's controller to change state, keeps one ready bit per scene of the set and a
// started flag that scene roots showing themselves late wait for. The concrete sets' hosts derive from it.
class SceneSetHost : public SceneRoot {
public:
    // Scene setting: the set's scene names; bit i of the ready mask is scene i (at most 32).
    std::vector<std::string> sceneNames;

    bool IsMainRoot() const override { return true; }

    // Makes the runner: tasks queued by roots that start before the host's first update are kept.
    void Awake() override;
    // Advances the runner.
    void Update() override;
    // Ends every task and drops the runner; later tasks are dropped with a warning.
    void OnDestroy() override;

    // Queues the task in the runner (started on its next update).
    void EnqueueTask(TaskPtr task);
    // Keeps the parameters for the scene roots of the new state, then asks the set's controller to change to
    // the state (KeyNotFoundException for a state the set does not have).
    virtual void ChangeSetState(int state, std::shared_ptr<ParameterSet> parameters = nullptr);
    // Sets the named scene's ready bit; a name outside the set changes nothing and answers false.
    bool MarkSceneReady(const std::string& sceneName);
    bool IsSceneReady(const std::string& sceneName) const;
    // Every scene of the set has set its bit.
    bool AreAllScenesReady() const;
    std::uint32_t GetReadyMask() const { return readyMask_; }
    void ClearReadyMask() { readyMask_ = 0; }

    // The parameters of the most recent state change; null before the first.
    const std::shared_ptr<ParameterSet>& GetParameters() const { return parameters_; }
    // Whether the host has brought its scenes up.
    bool IsStarted() const { return started_; }
    void SetStarted(bool started) { started_ = started; }

    const std::shared_ptr<TaskRunner>& GetRunner() const { return runner_; }

    enum class PreloadState { Loading, Done, Failed };
    // One frame's look at the controller's preload: still loading, finished, or failed because a scene of it
    // can never arrive, which is written as an error naming the set and the scene (a wait must end then).
    static PreloadState CheckPreload(const SceneSetController& controller);

    // Switches the game objects of camera entries on (true) or off, in the order given; an entry the camera
    // manager holds no camera for is skipped. NullReferenceException without a camera manager. (The sets'
    // mode controllers switch theirs too.)
    static void SwitchCameras(std::initializer_list<std::pair<int, bool>> switches);

protected:
    // Sets the background colours of camera entries, in the order given.
    static void SetCameraBackgrounds(std::initializer_list<std::pair<int, eng::Color>> colours);
    // The cameras of the sets that show a stage of their own (sets B and C): entries 0, 2, 3, 11 and 12 on,
    // the rest off, and a black background behind all but entry 15, which stays clear.
    static void SetUpStageCameras();

    // The controller the host's state changes go to: the scene registry's current one (NullReferenceException
    // when there is none). Hosts of a given set check its type.
    virtual SceneSetController& Controller() const;

private:
    int BitOf(const std::string& sceneName) const;

    std::shared_ptr<TaskRunner> runner_;
    std::uint32_t readyMask_ = 0;
    std::shared_ptr<ParameterSet> parameters_;
    bool started_ = false;
};

}  // namespace game
