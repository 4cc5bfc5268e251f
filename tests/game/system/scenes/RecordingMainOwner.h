#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/system/modes/SceneRoot.h"
#include "game/system/scenes/MainSceneOwner.h"

// The main scene set's root as the roots and hosts under test reach it: it keeps the state changes with their
// parameters, the tasks and the scene requests, and answers the open parameters and readiness it is given.
class RecordingMainOwner : public game::SceneRoot, public game::MainSceneOwner {
public:
    void ChangeMainSceneState(int state, std::shared_ptr<game::ParameterSet> parameters) override {
        states.push_back(state);
        lastParameters = std::move(parameters);
    }
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return openParameters; }
    void EnqueueTask(game::TaskPtr task) override { tasks.push_back(std::move(task)); }
    bool RequestScene(const std::string& name) override {
        requested.push_back(name);
        return true;
    }
    bool IsOwnerReady() const override { return ready; }
    std::string TypeName() const override { return "RecordingMainOwner"; }

    std::vector<int> states;
    std::shared_ptr<game::ParameterSet> lastParameters;
    std::shared_ptr<game::ParameterSet> openParameters;
    std::vector<game::TaskPtr> tasks;
    std::vector<std::string> requested;
    bool ready = false;
};
