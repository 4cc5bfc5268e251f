#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "game/system/modes/SceneRoot.h"

namespace game {

// One loaded or loading scene of a mode: where the object registry finds it (group and name; the name is
// also the key its controller knows it by), the engine's scene once the load was finished into the entry,
// and the scene's root component.
struct SceneEntry {
    std::string group;
    std::string name;
    eng::Scene scene;
    bool loaded = false;
    eng::Ref<SceneRoot> root;
};

}  // namespace game
