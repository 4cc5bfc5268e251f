#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The defaults a settings record starts from: two ids, four empty lists and a factor.
struct SettingsDefaults {
    std::int32_t firstId = 5003;
    std::int32_t secondId = 5004;
    std::vector<std::int32_t> listA;
    std::vector<std::int32_t> listB;
    std::vector<std::int32_t> listC;
    std::vector<std::int32_t> listD;
    float factor = 2.0f;
};

}  // namespace game
