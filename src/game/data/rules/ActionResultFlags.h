#pragma once

#include <cstdint>

namespace game {

// A result that carries the two flags its producers set together; a copy takes them over.
class ActionResultFlags {
public:
    virtual ~ActionResultFlags() = default;
    virtual std::uint8_t GetFlagA() const = 0;
    virtual std::uint8_t GetFlagB() const = 0;
};

}  // namespace game
