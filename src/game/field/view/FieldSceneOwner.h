#pragma once

#include <memory>
#include <string>

#include "game/system/scenes/ParameterSet.h"
#include "game/system/tasks/ITask.h"

namespace game {

class FieldEventHost;

// The field scene controller's owner as the field sees it: the main scene's root, which drives the main
// scene-set controller's 17 states and runs the queue of task graphs that the mode controllers hand it. The
// app's main scene root fills it; tests use a small owner of their own.
class FieldSceneOwner {
public:
    virtual ~FieldSceneOwner() = default;

    // The main scene-set controller's current state (0 to 16).
    virtual int GetMainSceneStateTyped() const = 0;
    // Changes the main state, handing the new state the parameters (none: no parameters).
    virtual void ChangeMainSceneState(int state, std::shared_ptr<ParameterSet> parameters) = 0;
    // The parameters the current main state was entered with; null for none.
    virtual std::shared_ptr<ParameterSet> GetStateParameters() const = 0;
    // Asks the main scene set to open the named scene.
    virtual bool RequestScene(const std::string& sceneName) = 0;
    // Puts a task into the owner's queue runner.
    virtual void EnqueueTask(TaskPtr task) = 0;
    // Whether the owner runs (the field's state machines pause while it does not).
    virtual bool IsSceneOwnerActive() const = 0;
    // The field host the owner exposes, or null.
    virtual FieldEventHost* GetFieldHost() = 0;
    // The field's first map shows: the owner may go on with its own start-up (nothing by default).
    virtual void MarkFieldReady() {}
    // Whether an event may start in the main state (a waiting countdown event fires once it may); yes by
    // default.
    virtual bool AcceptsEventIn(int /*state*/) const { return true; }
};

}  // namespace game
