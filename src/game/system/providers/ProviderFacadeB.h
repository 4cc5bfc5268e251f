#pragma once

#include <cstdint>

namespace game {

// Provider B as script commands reach it, through ProviderHolderB's singleton.
class ProviderFacadeB {
public:
    static ProviderFacadeB& Instance();

    static std::int32_t QueryA(std::int32_t value);
    static std::int32_t QueryB(std::int32_t value);
    static void Submit(std::int32_t first, std::int32_t second, std::int32_t third);
};

}  // namespace game
