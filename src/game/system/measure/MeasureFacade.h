#pragma once

#include <cstdint>

namespace game {

// The measurement as script commands reach it, through the measurement service's singleton.
class MeasureFacade {
public:
    static MeasureFacade& Instance();

    // Begins unless a measurement is running (a running one is not restarted).
    static void BeginIfIdle();
    static void End();
    static bool IsActive();
    static std::int32_t GetResult();
};

}  // namespace game
