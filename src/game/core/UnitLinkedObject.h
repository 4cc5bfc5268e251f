#pragma once

#include <cstdint>

namespace game {

// A battle object tied to a unit by its index, -1 until it is linked. The battle object base whose set-up
// the constructor would run next is not built yet, so there is nothing more to set up.
struct UnitLinkedObject {
    std::int32_t linkedUnitIndex = -1;
};

}  // namespace game
