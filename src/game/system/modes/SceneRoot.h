#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// The component on a root object of every loaded scene, through which the scene loaders tell the scene it
// has joined the current mode and that it is about to be unloaded. The root of a mode's main scene (the main
// root) also holds the mode's context object, which the sub-scene roots reach as their owner.
class SceneRoot : public eng::MonoBehaviour {
public:
    // The scene has become part of the current mode.
    virtual void OnSceneEnter() {}
    // The scene is about to be unloaded.
    virtual void OnSceneLeave() {}

    // Whether this is the root of a mode's main scene.
    virtual bool IsMainRoot() const { return false; }
    // The context object a main root holds for its mode; null for other roots.
    virtual eng::Object* GetContext() const { return nullptr; }

protected:
    SceneRoot() = default;
};

}  // namespace game
