#pragma once

#include <cstdint>
#include <string>

namespace game {

// A small plain record of an id, two texts and three values (not saved); a battle window builds a fixed list
// of them.
struct TextPairEntry {
    std::int32_t Id = 0;
    std::string TextA;
    std::string TextB;
    std::int32_t ValueA = 0;
    std::int32_t ValueB = 0;
    std::int32_t ValueC = 0;

    TextPairEntry() = default;
    TextPairEntry(std::int32_t id, std::string textA, std::string textB, std::int32_t valueA,
                  std::int32_t valueB, std::int32_t valueC)
        : Id(id),
          TextA(std::move(textA)),
          TextB(std::move(textB)),
          ValueA(valueA),
          ValueB(valueB),
          ValueC(valueC) {}
};

}  // namespace game
