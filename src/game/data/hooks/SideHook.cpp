/*
 * Checks a provider's kind before storing it, so a rejected one leaves the hook unchanged.
 */
#include "game/data/hooks/SideHook.h"

#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace game {

void SideHook::SetProvider(std::shared_ptr<RuleProvider> provider) {
    if (provider != nullptr && !Accepts(*provider)) {
        const RuleProvider& given = *provider;
        throw eng::ArgumentException(eng::detail::DemangledName(typeid(given)) +
                                     " is not a provider of the kind the hub's " + Name() + " takes");
    }
    provider_ = std::move(provider);
    // Must follow the store: SideHookOf re-reads GetProvider() here to refresh its typed pointer.
    OnProviderChanged();
}

}  // namespace game
