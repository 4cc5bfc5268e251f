#pragma once

#include <cstdint>

namespace game {

// Provider A as script commands reach it, through ProviderHolderA's singleton.
class ProviderFacadeA {
public:
    static ProviderFacadeA& Instance();

    static std::int32_t GetValue();
    static bool IsReady();
    static bool IsBusy();
    // True at once, with no warning and no request, while the implementation skips requests.
    static bool Request(std::int32_t value);
};

}  // namespace game
