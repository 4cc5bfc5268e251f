#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class MapSceneSetup;

// Moves the catalogue map's cursor by the player's direction: 2 units a call, 8 when fast, wrapped into the
// map scene's loop bounds on looping maps.
class MapCursorMover : public eng::MonoBehaviour {
public:
    static constexpr float kStep = 2.0f;
    static constexpr float kFastStep = 8.0f;

    void Init(eng::Component* value);
    // Nothing for (0, 0).
    void Move(const eng::Vector2& direction);

    eng::Ref<eng::Component> target;
    // Not owned; set by the controller after Init.
    MapSceneSetup* scene = nullptr;
    bool fast = false;
    bool moverEnabled = false;

    std::string TypeName() const override { return "MapCursorMover"; }
};

}  // namespace game
