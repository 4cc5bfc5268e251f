#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// An object switched off and on again to restart what it plays. Main thread only.
class RestartableObject : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> body;

    // The body off, then on; a body that was off is only switched on. Nothing without a body.
    void Restart();

    std::string TypeName() const override { return "RestartableObject"; }
};

}  // namespace game
