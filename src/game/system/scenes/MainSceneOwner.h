#pragma once

#include <memory>
#include <string>

#include "game/system/tasks/ITask.h"

namespace eng {
class Component;
}

namespace game {

class ParameterSet;

// The main scene set's root as the roots of its sub-scenes reach it: its state with parameters, its task
// queue and its scene requests. The main scene root implements it.
class MainSceneOwner {
public:
    virtual ~MainSceneOwner() = default;
    virtual void ChangeMainSceneState(int state, std::shared_ptr<ParameterSet> parameters) = 0;
    virtual std::shared_ptr<ParameterSet> GetStateParameters() const = 0;
    // The main set's current state; -1 from a root that does not say.
    virtual int CurrentMainSceneState() const { return -1; }
    virtual void EnqueueTask(TaskPtr task) = 0;
    // Marks the named scene as ready (requested) at the main set.
    virtual bool RequestScene(const std::string& sceneName) = 0;
    // Whether the root's start-up is done; a root that does not say is never ready.
    virtual bool IsOwnerReady() const { return false; }

    // The main set's root while it runs (the component tells whether it is still alive); null otherwise.
    static MainSceneOwner* Current();
    // The owner a sub-scene root of the main set reaches: its bound owner root when that is a main scene
    // owner, else the running main set's root (the main set binds its scenes to no main root of its own);
    // null when neither is there.
    static MainSceneOwner* Reach(eng::Component* ownerRoot);
    // Whether the running main set's root is there and its component active and enabled.
    static bool IsCurrentActive();
    static void SetCurrent(MainSceneOwner* owner, eng::Component* component);
};

}  // namespace game
