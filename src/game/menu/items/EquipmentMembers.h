#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {
class OwnedCharacter;
}

namespace game::items {

// The member order of the equipment screen's pages: the party formation's occupied slots, or, when the
// member-order rule and hook say so, the store's member order (the formation's members, then every other
// active character). The characters answered are the store's copies. Main thread only.
class EquipmentMembers {
public:
    // The character at the index; when there is none, the index steps once to the next member and the
    // character there is looked up (the index keeps the stepped value). Null when there is still none.
    static std::shared_ptr<OwnedCharacter> Find(std::int32_t& index);
    // The next and previous index, wrapping at the ends and skipping empty formation slots.
    static std::int32_t Next(std::int32_t index);
    static std::int32_t Previous(std::int32_t index);
    // The indices in order: one page dot each.
    static std::vector<std::int32_t> Indices();
};

}  // namespace game::items
