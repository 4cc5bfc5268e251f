#include <array>
#include <span>

#include "game/app/SampleGameRules.h"
#include "game/app/SampleMenuEntries.h"
#include "game/data/hooks/ProviderClass.h"

namespace game {

namespace {
// Every variant's provider classes, in definition order; a variant adds its rows here. The build's variant
// (6) installs the sample game's rules and its menu entries; every other hook answers its defaults and the
// rules are the default variant's.
constexpr std::array<ProviderClass, 2> kProviderClasses{
    ProviderClassOf<SampleGameRules>("SampleGameRules"),
    ProviderClassOf<SampleMenuEntries>("SampleMenuEntries"),
};
}  // namespace

std::span<const ProviderClass> BuiltInProviderClasses() {
    return kProviderClasses;
}

}  // namespace game
