#pragma once

#include <cstdint>
#include <optional>

namespace game {

// The field entity link an area map tracker follows (the field fills it in): the id it holds now and the
// state value of the record for an id (none when there is no record).
class MapEntityLink {
public:
    virtual ~MapEntityLink() = default;

    virtual std::int32_t GetCurrentId() const = 0;
    virtual std::optional<std::int32_t> GetRecordState(std::int32_t id) const = 0;
};

}  // namespace game
