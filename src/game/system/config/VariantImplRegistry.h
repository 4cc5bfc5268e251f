#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/system/config/ConfigManager.h"

namespace game {

// A registry was read while it holds no implementation for the build variant. The message names the registry
// and the variant.
class MissingVariantImplException : public eng::InvalidOperationException {
public:
    explicit MissingVariantImplException(const std::string& message) : InvalidOperationException(message) {}
    const char* Kind() const noexcept override { return "MissingVariantImplException"; }
};

// The build variant's implementation of one provider contract of the battle. The contract names its registry
// (`static constexpr const char* kRegistryName`) and answers the variant it is written for
// (`GetVariantId() const`); its classes are offered through VariantTypes<Contract>.
//
// Init forgets the previous selection, makes every offered class in registration order and keeps the last one
// whose variant is the build's, so a variant without an implementation is left with none rather than with an
// earlier battle's. Each Init makes a new instance, which the registry keeps until the next Init: it may keep
// state for one battle. One instance per contract, created on first use and dropped with the engine. Main
// thread only.
template <class Contract>
class VariantImplRegistry {
public:
    static VariantImplRegistry& Instance() {
        static std::unique_ptr<VariantImplRegistry> instance;
        ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
        if (!instance)
            instance = std::make_unique<VariantImplRegistry>();
        return *instance;
    }

    void Init() {
        current_.reset();
        for (const auto& factory : VariantTypes<Contract>::All()) {
            std::unique_ptr<Contract> candidate = factory();
            if (candidate == nullptr)
                throw eng::InvalidCastException(
                    fmt::format("{}: an offered class made no implementation", Contract::kRegistryName));
            if (candidate->GetVariantId() == ConfigManager::GetVariantId())
                current_ = std::move(candidate);
        }
    }

    // The selected implementation; null when the last Init found none (or Init has not run).
    Contract* Current() const { return current_.get(); }
    // The selected implementation; MissingVariantImplException naming the registry and the variant when
    // there is none.
    Contract& Get() const {
        if (current_ == nullptr)
            throw MissingVariantImplException(fmt::format("{} holds no implementation for build variant {}",
                                                          Contract::kRegistryName,
                                                          ConfigManager::GetVariantId()));
        return *current_;
    }

private:
    std::unique_ptr<Contract> current_;
};

}  // namespace game
