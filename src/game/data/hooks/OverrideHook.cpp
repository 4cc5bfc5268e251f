#include "game/data/hooks/OverrideHook.h"

#include <string>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace game {

namespace {

// The dynamic type of the provider, for messages. A plain reference: typeid of a dereferenced smart pointer
// is an expression with side effects, which clang warns about.
std::string TypeNameOf(const RuleProvider& provider) {
    return eng::detail::DemangledName(typeid(provider));
}

}  // namespace

void OverrideHook::SetProvider(std::shared_ptr<RuleProvider> provider) {
    if (provider != nullptr && !Accepts(*provider))
        throw eng::ArgumentException(TypeNameOf(*provider) + " is not a provider of the kind the hub slot " +
                                     std::string(HubSlotName(slot_)) + " takes");
    provider_ = std::move(provider);
    OnProviderChanged();
}

}  // namespace game
