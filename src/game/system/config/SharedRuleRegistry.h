#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

    // The battle page's developer settings, held by name whatever the variant: switches, and values (its
    // toggles pass 0 when on and 1000 when off). Nothing in the battle reads them yet; the readers answer
    // none for a name nothing set.
    void SetDebugSwitch(std::string_view name, bool on) { switches_.insert_or_assign(std::string(name), on); }
    void SetDebugNumber(std::string_view name, std::int32_t value) {
        numbers_.insert_or_assign(std::string(name), value);
    }
    std::optional<bool> DebugSwitch(std::string_view name) const {
        const auto found = switches_.find(name);
        return found == switches_.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    std::optional<std::int32_t> DebugNumber(std::string_view name) const {
        const auto found = numbers_.find(name);
        return found == numbers_.end() ? std::nullopt : std::optional<std::int32_t>(found->second);
    }

private:
    std::map<std::string, bool, std::less<>> switches_;
    std::map<std::string, std::int32_t, std::less<>> numbers_;
};

using SharedRuleRegistry = VariantImplRegistry<SharedRuleProvider>;

}  // namespace game
