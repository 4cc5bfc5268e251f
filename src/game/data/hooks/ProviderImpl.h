#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of ProviderImplHookA and ProviderImplHookB: the build variant's implementation object that
// ProviderHolderA and ProviderHolderB forward to (none in the sample). Set up with the holder's scene
// settings.
class ProviderImpl : public virtual RuleProvider {
public:
    virtual void Initialise(const std::string& settings) = 0;
    virtual bool IsReady() const = 0;
    // True when a request need not be made.
    virtual bool IsSkipped() const = 0;
    virtual std::int32_t GetValue() const = 0;
    virtual bool Request(std::int32_t value) = 0;
    virtual std::int32_t QueryA(std::int32_t value) const = 0;
    virtual std::int32_t QueryB(std::int32_t value) const = 0;
    virtual void Submit(std::int32_t first, std::int32_t second, std::int32_t third) = 0;
    virtual void CallWithTwo(std::int32_t first, std::int32_t second) = 0;
    virtual void CallWithTwoB(std::int32_t first, std::int32_t second) = 0;
    virtual void Tick() = 0;
    virtual void End() = 0;
};

}  // namespace game
