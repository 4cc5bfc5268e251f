#pragma once

#include <string>
#include <utility>

#include "game/data/hooks/SideHook.h"

namespace game {

// A hook beside the hub's slots that hands out a rule base itself rather than forwarding its questions:
// Rules() is the provider installed for the running variant, or the base with its own defaults while there
// is none. P must have no abstract member but RuleProvider's.
template <class P>
class ExposingHook final : public SideHookOf<P> {
public:
    explicit ExposingHook(std::string name) : name_(std::move(name)) {}

    std::string Name() const override { return name_; }
    P& Rules() { return this->Provider() != nullptr ? *this->Provider() : defaults_; }

private:
    struct Defaults final : P {
        std::int32_t VariantId() const override { return 0; }
    };
    std::string name_;
    Defaults defaults_;
};

}  // namespace game
