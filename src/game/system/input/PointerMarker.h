#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// The mark a copy of the pointer manager's marker template carries, so that its creator can find it.
class PointerMarker : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "PointerMarker"; }
};

}  // namespace game
