#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace game::render {

// The battle presentation's motion names by id, 0 to 64, each id once; built on first use and never changed.
// An id outside the table answers an empty text.
class IdTextTable {
public:
    IdTextTable() = delete;

    static constexpr std::int32_t kFirstId = 0;
    static constexpr std::int32_t kLastId = 64;
    // The id the presentation reads when its own id is not set.
    static constexpr std::int32_t kDefaultId = 28;

    static const std::string& Get(std::int32_t id);
    static bool Contains(std::int32_t id);
    static std::size_t Count();
};

}  // namespace game::render
