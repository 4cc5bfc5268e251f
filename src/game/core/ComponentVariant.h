#pragma once

#include <string>

#include "game/core/ComponentVariantBase.h"

namespace game {

// The variant scenes place where they need the base as a component of its own; it adds nothing.
class ComponentVariant final : public ComponentVariantBase {
public:
    std::string TypeName() const override { return "ComponentVariant"; }
};

}  // namespace game
