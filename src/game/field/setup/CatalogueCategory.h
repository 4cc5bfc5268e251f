#pragma once

#include <cstdint>
#include <vector>

namespace game::setup {

class OverrideFlags;

// One category of the catalogue: its id and its entries in display order (held by the catalogue's owner).
struct CatalogueCategory {
    std::int32_t id = 0;
    std::vector<OverrideFlags*> entries;
};

}  // namespace game::setup
