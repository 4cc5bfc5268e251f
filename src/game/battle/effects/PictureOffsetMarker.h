#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Marks the object under a screen picture's body that the event commands move to offset the picture.
class PictureOffsetMarker : public eng::Component {
public:
    std::string TypeName() const override { return "PictureOffsetMarker"; }
};

}  // namespace game
