#pragma once

#include <string>
#include <utility>

namespace game {

// Three texts and a flag that the item screens keep beside their rows; this only carries them.
struct TextTripleRecord {
    TextTripleRecord() = default;
    TextTripleRecord(std::string first, std::string second, std::string third, bool flag)
        : first(std::move(first)), second(std::move(second)), third(std::move(third)), flag(flag) {}

    std::string first;
    std::string second;
    std::string third;
    bool flag = false;
};

}  // namespace game
