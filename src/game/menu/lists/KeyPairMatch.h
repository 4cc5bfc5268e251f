#pragma once

#include <cstdint>

namespace game::lists {

// The fixed values of two list tests a list screen builds once for its query: an integer key, a one-byte
// second key and the integer value of a fixed object (taken when the match is built). Any element with an
// integer key and a one-byte second key, or with an integer value, is tested with them.
struct KeyPairMatch {
    std::int32_t key = 0;
    std::uint8_t secondKey = 0;
    std::int32_t objectValue = 0;

    // The element's keys are the fixed ones.
    bool MatchesKeyPair(std::int32_t elementKey, std::uint8_t elementSecondKey) const {
        return elementKey == key && elementSecondKey == secondKey;
    }
    // The element's value is the fixed object's and is not 0.
    bool MatchesFlagOf(std::int32_t elementValue) const {
        return elementValue == objectValue && elementValue != 0;
    }
};

}  // namespace game::lists
