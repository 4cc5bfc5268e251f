#pragma once

#include <string>

#include "game/field/actors/FieldActor.h"

namespace game {

// The actor the map builder makes without a prefab, for the field code that needs an actor standing in for
// another (a plain actor with no visual of its own).
class FieldProxyActor final : public FieldActor {
public:
    FieldProxyActor() = default;
    std::string TypeName() const override { return "FieldProxyActor"; }
};

}  // namespace game
