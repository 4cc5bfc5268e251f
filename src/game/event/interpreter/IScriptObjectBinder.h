#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace game {

// Gives an object context the map object its script drives. The event manager installs the field's binder.
class IScriptObjectBinder {
public:
    virtual ~IScriptObjectBinder() = default;
    // The object for the id, shown at once; an empty reference when there is none.
    virtual eng::Ref<eng::Object> BindAndShow(std::int32_t objectId) = 0;
};

}  // namespace game
