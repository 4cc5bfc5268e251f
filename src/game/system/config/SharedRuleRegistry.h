#pragma once

#include <cstdint>

#include "game/system/config/VariantImplRegistry.h"

namespace game {

// The shared presentation and calculation rules of a build variant, which the record layer's text-keyed
// queries and the battle units' per-command values read; its operations come with those readers. Selected
// right after the service hub installs its providers.
class SharedRuleProvider {
public:
    static constexpr const char* kRegistryName = "SharedRuleRegistry";
    virtual ~SharedRuleProvider() = default;
    virtual std::int32_t GetVariantId() const = 0;
};

using SharedRuleRegistry = VariantImplRegistry<SharedRuleProvider>;

}  // namespace game
