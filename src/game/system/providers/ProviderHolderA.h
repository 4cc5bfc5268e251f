#pragma once

#include <cstdint>
#include <string>

#include "game/core/MonoSingleton.h"

namespace game {

class ProviderImplA;

// Holds the build variant's provider A (from the service hub) and forwards to it. Without one, or while it
// is not ready, a request is a warning and answers false: nothing is asked of a missing implementation.
// Main thread only.
class ProviderHolderA : public MonoSingleton<ProviderHolderA> {
public:
    // Scene setting handed to the implementation when it is set up.
    std::string settings;

    void Setup();
    bool IsReady() const;
    bool IsSkipped() const;
    std::int32_t GetValue() const;
    // True at once when the implementation skips the request; otherwise its answer.
    bool Request(std::int32_t value);
    void CallWithTwo(std::int32_t first, std::int32_t second);
    void CallWithTwoB(std::int32_t first, std::int32_t second);
    // The implementation's per-frame step; the UI scene root runs it while the holder is ready.
    void Tick();

    bool HasImplementation() const { return impl_ != nullptr; }
    std::string TypeName() const override { return "ProviderHolderA"; }

private:
    ProviderImplA* impl_ = nullptr;
};

}  // namespace game
