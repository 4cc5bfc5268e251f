/*
 * Installs a provider only after the virtual Accepts check, so a refused one leaves the hook
 * unchanged.
 */
#include "game/data/hooks/OverrideHook.h"

#include <string>

#include "engine/core/Errors.h"

namespace game {

void OverrideHook::SetProvider(std::shared_ptr<RuleProvider> provider) {
    if (provider != nullptr && !Accepts(*provider))
        throw eng::ArgumentException(RuleProvider::TypeNameOf(*provider) +
                                     " is not a provider of the kind the hub slot " +
                                     std::string(HubSlotName(slot_)) + " takes");
    provider_ = std::move(provider);
    // Must follow the store: HookOf recasts its typed pointer from GetProvider() here.
    OnProviderChanged();
}

}  // namespace game
