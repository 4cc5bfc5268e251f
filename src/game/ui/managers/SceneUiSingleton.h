#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace game {

// Holds the one object a screen of the scene UI is busy with and the callback it signals, set and cleared
// through SceneUiFacade. A held
// object that is destroyed reads as none. Main thread only.
class SceneUiSingleton : public MonoSingleton<SceneUiSingleton> {
public:
    eng::Ref<eng::Object> held;
    // The one callback the scene UI calls when it signals (a waiting event script); none when cleared.
    std::function<void()> signal;

    std::string TypeName() const override { return "SceneUiSingleton"; }
};

}  // namespace game
