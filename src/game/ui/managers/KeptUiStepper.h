#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// On the kept UI beside the managers: once the UI scene root that initialised them has left with its scene
// set, it steps the managers each frame in the root's order (`UiSceneRoot::StepManagers`), so the windows
// event scripts open in the field and in battle still open, take their keys and close. It steps nothing
// before a root has initialised the managers or while that root lives. Main thread only.
class KeptUiStepper : public eng::MonoBehaviour {
public:
    void Update() override;

    std::string TypeName() const override { return "KeptUiStepper"; }
};

}  // namespace game
