#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class MasterRecord;

// One entry of a collection: a group of records of the grouped table, the thing they collect (the first
// member's second-linked record), whether it has been obtained and how many, and whether its flag is set.
struct CollectionEntry {
    std::int32_t key = 0;
    std::string name;
    bool obtained = false;
    bool flagSet = false;
    std::int32_t count = 0;
    std::vector<const MasterRecord*> secondRecords;
    std::vector<const MasterRecord*> firstRecords;
};

}  // namespace game
