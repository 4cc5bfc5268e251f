#pragma once

#include <cstdint>

namespace game {

// A value chosen from two candidates by the configuration's list-position flag
// (ConfigManager::KeepsListPosition): the first candidate while it is set, the second otherwise.
struct OptionValueChoice {
    std::int32_t firstValue = 0;
    std::int32_t secondValue = 0;
    std::int32_t chosen = 0;

    // Sets `chosen` from the flag as it is now and answers it.
    std::int32_t Resolve();
};

}  // namespace game
