#pragma once

#include <cstdint>

namespace game {

// A result that carries an extra number (the item take's extra value); a copy takes it over.
class ActionResultExtra {
public:
    virtual ~ActionResultExtra() = default;
    virtual void SetExtra(std::int32_t extra) = 0;
    virtual std::int32_t GetExtra() const = 0;
};

}  // namespace game
