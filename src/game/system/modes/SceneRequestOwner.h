#pragma once

#include <string>

namespace game {

// The side of a mode's controller that opens a scene by name (the main scene root's RequestScene); a
// scene root reaches it through its owner's context object.
class SceneRequestOwner {
public:
    virtual ~SceneRequestOwner() = default;
    virtual bool RequestScene(const std::string& sceneName) = 0;
};

}  // namespace game
