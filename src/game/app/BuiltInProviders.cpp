#include <array>
#include <span>

#include "game/data/hooks/ProviderClass.h"

namespace game {

namespace {
// Every variant's provider classes, in definition order; a variant adds its rows here. The base game
// installs none: its hooks answer their defaults and its rules are the default variant's.
constexpr std::array<ProviderClass, 0> kProviderClasses{};
}  // namespace

std::span<const ProviderClass> BuiltInProviderClasses() {
    return kProviderClasses;
}

}  // namespace game
