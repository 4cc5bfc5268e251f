#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// A part of the battle's hold object (an effect left standing to hold something in place): while every
// part under the object is locked it stays; a played piece that removes the hold lets it go once one is not.
class EffectHoldPart : public eng::Component {
public:
    bool locked = true;
    std::string TypeName() const override { return "EffectHoldPart"; }
};

}  // namespace game
