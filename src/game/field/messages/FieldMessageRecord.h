#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One message to the field's objects: its name, a data text, a number and a list of texts. Plain data.
struct FieldMessageRecord {
    std::string name;
    std::string data;
    std::int32_t number = 0;
    std::vector<std::string> list;
};

}  // namespace game
