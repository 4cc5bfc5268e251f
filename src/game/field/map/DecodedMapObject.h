#pragma once

#include <memory>
#include <vector>

namespace game {

// A map object group the object decoder made from an object map: the object definitions it holds.
class DecodedMapObject {
public:
    virtual ~DecodedMapObject() = default;

    // Empties the held list slot by slot and drops it.
    virtual void Clear() {
        for (std::shared_ptr<void>& slot : held)
            slot.reset();
        held.clear();
        held.shrink_to_fit();
    }

    std::vector<std::shared_ptr<void>> held;
};

}  // namespace game
