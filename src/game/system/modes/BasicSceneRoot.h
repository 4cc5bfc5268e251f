#pragma once

#include "game/system/modes/SceneRoot.h"

namespace game {

// A scene root with no behaviour of its own, for main scenes whose work is done by other components.
class BasicSceneRoot final : public SceneRoot {
public:
    BasicSceneRoot() = default;
};

}  // namespace game
