#pragma once

#include <cstdint>
#include <string>

namespace game {

// What every rule provider of the service hub implements: the build variant it belongs to. A provider is
// installed only when this equals the running build's variant id. A provider derives from RuleProvider
// virtually (through the provider base of each slot it serves), so that one class may serve several slots.
class RuleProvider {
public:
    virtual ~RuleProvider() = default;
    virtual std::int32_t VariantId() const = 0;

    // The dynamic type of the provider, for messages.
    static std::string TypeNameOf(const RuleProvider& provider);
};

}  // namespace game
