#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// The developer scene's panel as far as its start needs it: the scene's entry sets it up once the services
// it needs are running. Its buttons and log list come with the developer scene itself.
class DebugScenePanel : public eng::MonoBehaviour {
public:
    void Setup() { ++setupCount_; }
    int GetSetupCount() const { return setupCount_; }
    std::string TypeName() const override { return "DebugScenePanel"; }

private:
    int setupCount_ = 0;
};

}  // namespace game
