#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

// One object the minimap follows beside the player: its id, its marker kind and the object it draws with,
// and, while bound, the field controller that places it and the value it was bound with (the map key of its
// area entry). A new entry stands at the origin unbound.
struct MapTrackedEntry {
    eng::Vector3 position{0.0f, 0.0f, 0.0f};
    std::int32_t id = 0;
    std::int32_t kind = 0;
    eng::Ref<eng::Object> object;
    const void* controller = nullptr;
    std::optional<std::int32_t> value;
    bool bound = false;

    void Bind(const void* newController, std::int32_t newValue) {
        controller = newController;
        value = newValue;
        bound = true;
    }
    void Unbind() {
        controller = nullptr;
        value.reset();
        bound = false;
    }
};

}  // namespace game
