#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace game {

// Holds the one object a screen of the scene UI is busy with, set and cleared through SceneUiFacade. A held
// object that is destroyed reads as none. Main thread only.
class SceneUiSingleton : public MonoSingleton<SceneUiSingleton> {
public:
    eng::Ref<eng::Object> held;

    std::string TypeName() const override { return "SceneUiSingleton"; }
};

}  // namespace game
