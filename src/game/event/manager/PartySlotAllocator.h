#pragma once

#include <array>
#include <cstdint>

namespace game {

// Which of the five party object ids (-1001 to -1005) object scripts have taken during an event.
class PartySlotAllocator {
public:
    static constexpr std::int32_t kPositions = 5;

    // Takes the id's position (-id - 1001 for a party id, the id itself otherwise) and answers the id. When
    // that position is taken: strict throws a ScriptException naming the id; otherwise the first free
    // position below the party size is taken and its id answered, and none free is a ScriptException too.
    // A position outside 0 to 4 is a ScriptException naming the id.
    std::int32_t Acquire(std::int32_t id, bool strict);
    void Clear() { taken_.fill(false); }
    bool IsTaken(std::int32_t position) const;

    // Position <-> party object id (x -> -x - 1001 both ways).
    static std::int32_t ToId(std::int32_t position) { return -position - 1001; }
    static std::int32_t FromId(std::int32_t id) { return -id - 1001; }

private:
    std::array<bool, kPositions> taken_{};
};

}  // namespace game
