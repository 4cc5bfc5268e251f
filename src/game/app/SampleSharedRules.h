#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <typeindex>

#include "game/app/GameBuildVariant.h"
#include "game/system/config/SharedRuleRegistry.h"

namespace game {

// The sample game's shared rules: the developer switches the rule toggles set, kept per record type for
// whoever reads them. Start-up offers it for the build's variant unless another class was offered first.
class SampleSharedRules final : public SharedRuleProvider {
public:
    std::int32_t GetVariantId() const override { return GameBuildVariant::kVariantId; }

    void SetDebugFlagOf(std::type_index record, bool on) override { flags_[record] = on; }
    void SetDebugValueOf(std::type_index record, std::int32_t value) override { values_[record] = value; }

    // The switch last set for the record type; none while no toggle set it.
    template <class Record>
    std::optional<bool> DebugFlag() const {
        const auto found = flags_.find(std::type_index(typeid(Record)));
        return found == flags_.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    template <class Record>
    std::optional<std::int32_t> DebugValue() const {
        const auto found = values_.find(std::type_index(typeid(Record)));
        return found == values_.end() ? std::nullopt : std::optional<std::int32_t>(found->second);
    }

private:
    std::map<std::type_index, bool> flags_;
    std::map<std::type_index, std::int32_t> values_;
};

}  // namespace game
