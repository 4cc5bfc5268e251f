#pragma once

#include "engine/core/Engine.h"

namespace game {

// What the field needs to know of main state 16 (the state it opens with the map kind): whether a screen
// shows it. Its owner says so when it is installed. Without one the field's key for it does nothing, since
// the state would leave the player with no screen and no way back. One per engine; main thread only.
class SceneState16Data {
public:
    static SceneState16Data& Instance() { return eng::Engine::Current().Service<SceneState16Data>(); }

    bool HasScreen() const { return hasScreen_; }
    void SetHasScreen(bool value) { hasScreen_ = value; }

private:
    bool hasScreen_ = false;
};

}  // namespace game
