#pragma once

#include <memory>
#include <span>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// One row of a table of provider classes: the class's name (for messages) and its parameterless factory.
// The service hub installs providers only from such tables, built into the program: a variant id, wherever
// it comes from, can only choose among these classes.
struct ProviderClass {
    const char* name;
    std::shared_ptr<RuleProvider> (*create)();
};

template <class T>
std::shared_ptr<RuleProvider> CreateProvider() {
    return std::make_shared<T>();
}

// The row of provider class T.
template <class T>
constexpr ProviderClass ProviderClassOf(const char* name) {
    return ProviderClass{name, &CreateProvider<T>};
}

// Every provider class of every build variant, in definition order: when two classes of the running variant
// serve one slot, the later one stays installed. Defined with the variants' providers (menu/party).
std::span<const ProviderClass> BuiltInProviderClasses();

}  // namespace game
