#pragma once

#include <cstdint>
#include <string>

#include "game/core/MonoSingleton.h"

namespace game {

class ProviderImplB;

// Holds the build variant's provider B (from the service hub) and forwards to it. Without one, or while it
// is not ready, a submit is a warning and does nothing more. Main thread only.
class ProviderHolderB : public MonoSingleton<ProviderHolderB> {
public:
    // Scene setting handed to the implementation when it is set up.
    std::string settings;

    void Setup();
    // The implementation's end, then it is dropped (the UI scene's shutdown).
    void Release();
    bool IsReady() const;
    std::int32_t QueryA(std::int32_t value) const;
    std::int32_t QueryB(std::int32_t value) const;
    void Submit(std::int32_t first, std::int32_t second, std::int32_t third);
    void CallWithTwo(std::int32_t first, std::int32_t second);
    void CallWithTwoB(std::int32_t first, std::int32_t second);
    void Tick();

    bool HasImplementation() const { return impl_ != nullptr; }
    std::string TypeName() const override { return "ProviderHolderB"; }

private:
    ProviderImplB* impl_ = nullptr;
};

}  // namespace game
