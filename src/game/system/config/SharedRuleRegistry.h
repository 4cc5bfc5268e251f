#pragma once

#include <cstdint>
#include <typeindex>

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

    // The developer toggles' switches, one of each kind per record type: a flag, and a value (the toggles
    // pass 0 when on and 1000 when off).
    template <class Record>
    void SetDebugFlag(bool on) {
        SetDebugFlagOf(std::type_index(typeid(Record)), on);
    }
    template <class Record>
    void SetDebugValue(std::int32_t value) {
        SetDebugValueOf(std::type_index(typeid(Record)), value);
    }
    virtual void SetDebugFlagOf(std::type_index record, bool on) = 0;
    virtual void SetDebugValueOf(std::type_index record, std::int32_t value) = 0;
};

using SharedRuleRegistry = VariantImplRegistry<SharedRuleProvider>;

}  // namespace game
