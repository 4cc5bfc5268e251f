#include "game/data/hooks/RuleProvider.h"

#include <typeinfo>

#include "engine/core/Object.h"

namespace game {

// A plain reference: typeid of a dereferenced smart pointer is an expression with side effects, which clang
// warns about.
std::string RuleProvider::TypeNameOf(const RuleProvider& provider) {
    return eng::detail::DemangledName(typeid(provider));
}

}  // namespace game
